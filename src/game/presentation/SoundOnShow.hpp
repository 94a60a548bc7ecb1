#pragma once
#include "engine/core/Component.hpp"

namespace zapt {
class AudioClip;
}

// A cue heard the frame its object comes into the main camera's view. The core's warning sign and
// its beam wait far off screen and are moved in when they matter; the player hears them arrive.
class SoundOnShow : public zapt::Component {
 public:
  zapt::AudioClip* clip = nullptr;  // content field
  float volume = 1;                 // content field

  void Start() override;
  void Update() override;

 private:
  bool inView() const;

  bool shown = false;
};
