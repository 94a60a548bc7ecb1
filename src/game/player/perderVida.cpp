/*
 * Resets a shared flag every frame and can remove a heart after a delay.
 */
#include "game/player/perderVida.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "game/player/Vida_nueva.hpp"

using namespace zapt;

void perderVida::Update() {
  if (perder) perder = false;
}

Sequence perderVida::Example() {
  co_await WaitForSeconds(HEART_DELAY);
  // Named after the wait, so the counter's value at that moment decides.
  if (GameObject* heart = GameObject::Find(Vida_nueva::heartName(Vida_nueva::num_vidas))) Destroy(heart);
}

ZAPT_CLASS_WIDE(perderVida::perder);
ZAPT_COMPONENT(perderVida);
