#pragma once
// The review picture: every frame of every written sheet, drawn from the files themselves (so it
// shows what the game will load), each labelled with its name, grouped by sheet.
#include <filesystem>

namespace assetgen::art {

void writeContactSheet(const std::filesystem::path& spritesDir, const std::filesystem::path& out);

}  // namespace assetgen::art
