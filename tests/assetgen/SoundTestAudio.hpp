#pragma once
// Reading generated clips back for the sound and music tests.
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace assetgen::testing {

struct DecodedAudio {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// WAV and Ogg Vorbis alike, through libsndfile; an unreadable file comes back with no channels.
inline DecodedAudio decode(const std::filesystem::path& file) {
  DecodedAudio audio;
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  if (!in) return audio;
  audio.channels = info.channels;
  audio.sampleRate = info.samplerate;
  audio.samples.resize(static_cast<std::size_t>(info.frames) * info.channels);
  const sf_count_t got = sf_readf_float(in, audio.samples.data(), info.frames);
  audio.samples.resize(static_cast<std::size_t>(got) * info.channels);
  sf_close(in);
  return audio;
}

inline std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace assetgen::testing
