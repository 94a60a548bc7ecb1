/*
 * Turns a resource path into a sound file on disk and a JSON descriptor beside it. clipFile has to
 * run first, since it creates the folder and neither writer does. Each of the three functions
 * throws when it can't do its part, so a normal return from writeWav means that every frame was
 * accepted.
 */
#include "AudioFiles.hpp"

#include <sndfile.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace assetgen {

std::filesystem::path clipFile(const std::filesystem::path& resources, std::string_view resourcePath,
                               std::string_view extension) {
  const std::filesystem::path relative{std::string(resourcePath)};
  // The root name is tested separately because a Windows path such as "C:clip" has a drive yet
  // still counts as relative.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name())
    throw std::invalid_argument("clip path must be relative: " + std::string(resourcePath));
  for (const auto& part : relative)
    if (part == "..")
      throw std::invalid_argument("clip path leaves the resources: " + std::string(resourcePath));
  std::filesystem::path file = resources / relative;
  // Appended rather than replaced, so a dot inside the clip's own name survives: "hit.v2" becomes
  // "hit.v2.wav".
  file += extension;
  std::filesystem::create_directories(file.parent_path());
  return file;
}

void writeAudioDescriptor(const std::filesystem::path& audioFile, double seconds) {
  std::filesystem::path descriptor = audioFile;
  descriptor.replace_extension(".audio.json");
  const nlohmann::json json = {{"file", audioFile.filename().string()}, {"length", seconds}};
  std::ofstream out(descriptor, std::ios::binary);
  out << json.dump(2) << '\n';
  if (!out) throw std::runtime_error("cannot write " + descriptor.string());
}

void writeWav(const std::filesystem::path& file, const SampleBuffer& clip) {
  SF_INFO info{};
  info.samplerate = SampleBuffer::SAMPLE_RATE;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
  sf_command(out, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const auto frames = static_cast<sf_count_t>(clip.size());
  const sf_count_t written = sf_writef_float(out, clip.samples().data(), frames);
  sf_close(out);
  // Checked only after sf_close, so the handle is released on the failing path too.
  if (written != frames) throw std::runtime_error("short write to " + file.string());
}

}  // namespace assetgen
