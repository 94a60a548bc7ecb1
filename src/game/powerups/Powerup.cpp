/*
 * A pick-up ends by one of two routes: the timer set in Start, or contact with something not
 * tagged as a wall, which also spawns the effect.
 */
#include "game/powerups/Powerup.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/services/Log.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace Powerups {

void Powerup::Start() { Destroy(&gameObject(), LIFE_SECONDS); }

void Powerup::OnCollisionEnter2D(const Collision2D& col) {
  Log::Write("PowerUp Colisiona");
  if (col.gameObject().CompareTag(tags::PARED)) return;
  Log::Write("Collision2D with " + col.gameObject().name());
  Disappear(col);
}

void Powerup::Disappear(const Collision2D& col) {
  const glm::vec3 other = col.transform().position();
  // A missing effect template skips only the sparkle; the pick-up is destroyed either way.
  if (GameObject* effect = Resources::Load<GameObject>("powerupDesa")) {
    // x and y come from the object touched and z from the pick-up: touched by something at y 1,
    // the effect appears at y 3.7.
    Instantiate(*effect, {other.x, other.y + VANISH_HEIGHT, transform().position().z}, glm::quat(1, 0, 0, 0));
  }
  Destroy(&gameObject());
}

}  // namespace Powerups

// "type" names the component itself in content, so the kind goes by "powerupType" there.
ZAPT_COMPONENT(Powerups::Powerup, ::zapt::fieldOf("powerupType", &Self::type));
