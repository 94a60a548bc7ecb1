#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioClip.hpp"

namespace zapt::testing {

// Writes down the sounds played over the sources' own clips, as "path at volume".
class OneShots : public AudioBackend {
 public:
  std::vector<std::string> played;

  void play(SourceId, const AudioClip&, double, bool) override {}
  void pause(SourceId) override {}
  void resume(SourceId) override {}
  void stop(SourceId) override {}
  void seek(SourceId, double) override {}
  void setLoop(SourceId, bool) override {}
  void playOneShot(SourceId, const AudioClip& clip, float volumeScale) override {
    played.push_back(clip.path() + " at " + std::to_string(volumeScale));
  }
  void setVolume(SourceId, float) override {}
  void setMute(SourceId, bool) override {}
};

}  // namespace zapt::testing
