/*
 * Adds up frame time from Start on and measures it against the length of the animator's current
 * state.
 */
#include "game/bosses/BossDeath.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"

using namespace zapt;

void BossDeath::Start() { tiempo += Time::deltaTime(); }

bool BossDeath::animationPlayed(float early) {
  tiempo += Time::deltaTime();
  return GameTime::after(tiempo, animationLength() - early);
}

float BossDeath::animationLength() const {
  const auto* animator = GetComponent<Animator>();
  // Without an animator the length is 0, so there is no animation to wait for.
  return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}
