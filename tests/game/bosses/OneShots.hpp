#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/core/Engine.hpp"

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

  // How many times `clip` was played, at any volume.
  int heard(const std::string& clip) const {
    int n = 0;
    for (const std::string& p : played) n += p.rfind(clip + " at ", 0) == 0;
    return n;
  }
};

// The engine's sound is `sounds` while this lives (declare it after them).
class Listening {
 public:
  Listening(Engine& engine, OneShots& sounds) : engine_(engine) {
    engine.module<AudioModule>()->setBackend(&sounds);
  }
  ~Listening() { engine_.module<AudioModule>()->setBackend(nullptr); }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

 private:
  Engine& engine_;
};

}  // namespace zapt::testing
