#pragma once
// Where a clip's files go and how they are written: the sound file itself and the `.audio.json`
// descriptor beside it that the game loads by resource path.
#include <filesystem>
#include <string_view>

#include "SampleBuffer.hpp"

namespace assetgen {

// The sound file for `resourcePath` (such as "sfx/shoot/shootBasic") under `resources`, with its folder
// created. A path that is absolute or climbs out with ".." is refused.
std::filesystem::path clipFile(const std::filesystem::path& resources, std::string_view resourcePath,
                               std::string_view extension);

// Writes `<name>.audio.json` beside `audioFile`, naming it and giving its length in seconds.
void writeAudioDescriptor(const std::filesystem::path& audioFile, double seconds);

// 16-bit 44.1 HZ mono WAV; samples beyond full scale are clipped rather than wrapped.
void writeWav(const std::filesystem::path& file, const SampleBuffer& clip);

}  // namespace assetgen
