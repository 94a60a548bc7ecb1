/*
 * Answers a collision with the hero by creating a copy of the SHOT template above him, turned as
 * he is. Other objects are ignored, and nothing appears if the template fails to load.
 */
#include "game/weapons/HelixPowerup.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"

using namespace zapt;

void HelixPowerup::OnCollisionEnter2D(const Collision2D& collision) {
  const GameObject& hero = collision.gameObject();
  if (!hero.CompareTag("Player")) return;
  GameObject* shot = Resources::Load<GameObject>(SHOT);
  if (!shot) return;
  const glm::vec3 at = hero.transform().position();
  // Only the height changes: a hero at y -4 gets the helix at y 7.
  Instantiate(*shot, {at.x, at.y + ABOVE_HERO, at.z}, hero.transform().rotation());
}

ZAPT_COMPONENT(HelixPowerup);
