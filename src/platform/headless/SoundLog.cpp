/*
 * Turns play calls into text lines kept in memory until `write` puts them in a file. Both ways of
 * playing go through `note`, which adds the frame count and the source's mute state at that
 * moment.
 */
#include "platform/headless/SoundLog.hpp"

#include <fstream>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

void SoundLog::play(SourceId source, const AudioClip& clip, double, bool loop) { note(source, clip, loop); }

void SoundLog::playOneShot(SourceId source, const AudioClip& clip, float) { note(source, clip, false); }

void SoundLog::note(SourceId source, const AudioClip& clip, bool loop) {
  std::string line = "frame " + std::to_string(Time::frameCount()) + ": " + clip.path();
  if (loop) line += " (looping)";
  // A source whose mute was never set gets a false entry here, so it counts as audible.
  if (muted_[source]) line += " (muted)";
  lines_.push_back(std::move(line));
}

bool SoundLog::write(const std::filesystem::path& file) const {
  std::ofstream out(file);
  for (const std::string& line : lines_) out << line << "\n";
  if (!out) Log::Write("Cannot write the sound log " + file.string());
  return static_cast<bool>(out);
}

}  // namespace zapt
