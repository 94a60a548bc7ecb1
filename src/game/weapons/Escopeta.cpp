#include "game/weapons/Escopeta.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"

using namespace zapt;

// A blast without an animation lasts the frame it was fired in.
void Escopeta::Start() {
  const Animator* animator = GetComponent<Animator>();
  const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
  Destroy(&gameObject(), length);
}

ZAPT_COMPONENT(Escopeta);
