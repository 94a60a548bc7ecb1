#pragma once
// Encodes a track as Ogg Vorbis with libvorbis directly. Every byte depends only on the audio, the
// quality, the title and the stream serial number we pass in; no library picks a random serial.
#include <cstdint>
#include <filesystem>
#include <string>

#include "StereoAudio.hpp"

namespace assetgen {

struct OggVorbisOptions {
  float quality = 0.4f;      // libvorbis VBR quality, -0.1 to 1
  std::uint32_t serial = 1;  // the Ogg stream's serial number
  std::string title{};
};

void writeOggVorbis(const std::filesystem::path& file, const StereoAudio& audio,
                    const OggVorbisOptions& options);

}  // namespace assetgen
