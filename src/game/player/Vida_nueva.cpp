/*
 * Looks up the top heart icon by name: for 4 it tries "Vida_4" first and "Vida_4(Clone)" only if
 * that fails.
 */
#include "game/player/Vida_nueva.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"

using namespace zapt;

GameObject* Vida_nueva::topHeart(std::int32_t n) {
  const std::string name = heartName(n);
  if (GameObject* heart = GameObject::Find(name)) return heart;
  return GameObject::Find(name + CLONE_SUFFIX);
}

ZAPT_CLASS_WIDE(Vida_nueva::num_vidas, Vida_nueva::vida);
ZAPT_COMPONENT(Vida_nueva);
