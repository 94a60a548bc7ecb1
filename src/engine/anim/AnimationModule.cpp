#include "engine/anim/AnimationModule.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"

namespace zapt {

void AnimationModule::afterUpdate(double dt) {
  // Objects a hook creates start on the next frame; those it destroys stay until the end of this one.
  for (Animator* animator : engine_.scene().componentsOf<Animator>()) {
    if (animator->isActiveAndEnabled()) animator->advance(dt);
  }
}

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::AnimationModule, 30);
