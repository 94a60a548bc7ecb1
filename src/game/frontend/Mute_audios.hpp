#pragma once
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

// Keeps the audio source on its object silent while the player has switched the sound off; the
// arcade screen's toggle writes the setting, every such source reads it each frame.
class Mute_audios : public zapt::Component {
 public:
  static constexpr const char* MUTE_KEY = "mute";

  // The stored sound setting: "true" is off; anything else, or nothing, is on.
  static bool soundOff();

  void Awake() override;
  void Update() override;

 private:
  void apply();

  zapt::Ref<zapt::AudioSource> audioSource;
};
