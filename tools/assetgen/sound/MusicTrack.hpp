#pragma once
// One music track from its note data to its files: content/music/<name>.json becomes the resource
// "music/<name>", an Ogg Vorbis file and its `.audio.json`.
#include <filesystem>
#include <vector>

namespace assetgen {

// The note data files under `source`/music, sorted by name so every run works in the same order.
std::vector<std::filesystem::path> musicSources(const std::filesystem::path& source);

// Renders, levels and encodes one track with `soundFont` into `resources`/music.
void renderTrack(const std::filesystem::path& noteFile, const std::filesystem::path& resources,
                 const std::filesystem::path& soundFont);

}  // namespace assetgen
