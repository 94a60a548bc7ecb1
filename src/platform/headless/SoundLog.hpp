#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace zapt {

// The sound of a headless run, written down instead of heard: one line for each clip a source
// starts or plays over itself, "frame 106: sfx/ui/pause", marked "(looping)" or "(muted)" as it
// plays. `quorl --headless --sound-log FILE` writes the lines at the end of the run.
class SoundLog : public AudioBackend {
 public:
  const std::vector<std::string>& lines() const { return lines_; }
  // False, logged, when the file cannot be written.
  bool write(const std::filesystem::path& file) const;

  void play(SourceId source, const AudioClip& clip, double position, bool loop) override;
  void pause(SourceId) override {}
  void resume(SourceId) override {}
  void stop(SourceId) override {}
  void seek(SourceId, double) override {}
  void setLoop(SourceId, bool) override {}
  void playOneShot(SourceId source, const AudioClip& clip, float volumeScale) override;
  void setVolume(SourceId, float) override {}
  void setMute(SourceId source, bool mute) override { muted_[source] = mute; }

 private:
  void note(SourceId source, const AudioClip& clip, bool loop);

  std::vector<std::string> lines_;
  std::map<SourceId, bool> muted_;
};

}  // namespace zapt
