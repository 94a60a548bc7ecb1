/*
 * Hands the unscaled frame time to the scene's active sources; advance itself ignores those that
 * are not playing.
 */
#include "engine/audio/AudioModule.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"

namespace zapt {

void AudioModule::beginFrame() {
  const double dt = engine_.clock().unscaledDeltaTime();
  for (AudioSource* source : engine_.scene().componentsOf<AudioSource>()) {
    if (source->isActiveAndEnabled()) source->advance(dt);
  }
}

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::AudioModule, 40);
