/*
 * Reads the current state's length once at start and schedules removal from it.
 */
#include "game/presentation/AnimationAutoDestroy.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"

using namespace zapt;

void AnimationAutoDestroy::Start() {
  const Animator* animator = GetComponent<Animator>();
  // Without an animator the length is 0, so delay alone sets the time.
  const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
  Destroy(&gameObject(), length + delay);
}

ZAPT_COMPONENT(AnimationAutoDestroy, FIELD(delay));
