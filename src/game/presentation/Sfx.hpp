#pragma once
#include <string>

#include "engine/core/Ref.hpp"

namespace zapt {
class AudioClip;
class AudioSource;
}  // namespace zapt

// The sounds that belong to no object of their own: button clicks, the pause cues, pops, jingles.
// They play over one source per scene, made from the template "Sfx" (it carries the sound setting)
// the first time one is asked for. The source is outside every pause, so a cue plays while time
// stands still.
class Sfx {
 public:
  static constexpr const char* TEMPLATE = "Sfx";

  static void play(const std::string& clip, float volume = 1);
  static void play(zapt::AudioClip* clip, float volume = 1);

  // The running scene's source, once made.
  inline static zapt::Ref<zapt::AudioSource> source_;

 private:
  static zapt::AudioSource* source();
};
