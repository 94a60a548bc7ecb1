/*
 * Compares the shared life count with the one kept from the last change, and rebinds the Animator
 * once when the two differ.
 */
#include "game/player/HeartScript.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "game/player/Vida_nueva.hpp"

using namespace zapt;

void HeartScript::Start() {
  HeartAnimator = GetComponent<Animator>();
  VidaPrimero = Vida_nueva::num_vidas;
}

void HeartScript::Update() {
  if (VidaPrimero == Vida_nueva::num_vidas) return;
  if (HeartAnimator) HeartAnimator->Rebind();
  VidaPrimero = Vida_nueva::num_vidas;
}

ZAPT_COMPONENT(HeartScript);
