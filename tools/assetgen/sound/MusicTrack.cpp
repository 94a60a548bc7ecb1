#include "MusicTrack.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "AudioFiles.hpp"
#include "OggVorbisWriter.hpp"
#include "PeakLimiter.hpp"
#include "SongRenderer.hpp"

namespace assetgen {
namespace {

// Tracks are brought to one loudness, so moving from a stage to its boss does not jump in volume;
// the limiter keeps the few peaks that would then pass the ceiling under it.
constexpr double TARGET_RMS = 0.13;
const PeakLimiter LIMITER(0.85f, 0.003, 0.15);

void level(StereoAudio& audio, bool looping) {
  const double rms = audio.rms();
  if (rms <= 0.0) throw std::runtime_error("the track is silent");
  audio.scale(static_cast<float>(TARGET_RMS / rms));
  LIMITER.apply(audio, looping);
}

// FNV-1a: a stable serial number per track name, so each stream is distinct yet always the same.
std::uint32_t serialFor(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

Song loadSong(const std::filesystem::path& noteFile) {
  std::ifstream in(noteFile);
  if (!in) throw std::runtime_error("cannot read " + noteFile.string());
  try {
    return parseSong(nlohmann::json::parse(in));
  } catch (const std::exception& e) {
    throw std::runtime_error(noteFile.string() + ": " + e.what());
  }
}

}  // namespace

std::vector<std::filesystem::path> musicSources(const std::filesystem::path& source) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = source / "music";
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

void renderTrack(const std::filesystem::path& noteFile, const std::filesystem::path& resources,
                 const std::filesystem::path& soundFont) {
  const Song song = loadSong(noteFile);
  StereoAudio audio = SongRenderer(soundFont).render(song);
  level(audio, song.loop);
  const std::string name = noteFile.stem().string();
  const auto file = clipFile(resources, "music/" + name, ".ogg");
  writeOggVorbis(file, audio, {.quality = 0.4f, .serial = serialFor(name), .title = song.title});
  writeAudioDescriptor(file, audio.seconds());
}

}  // namespace assetgen
