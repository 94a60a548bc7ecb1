/*
 * Waits for the death animation, then does all the rest in a single frame.
 */
#include "game/bosses/MuerteJefeBomba.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "game/bosses/Boss.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

void MuerteJefeBomba::Update() {
  if (animationPlayed()) end();
}

void MuerteJefeBomba::end() {
  // The object stays readable after this call, and the position taken below relies on that.
  Destroy(&gameObject());
  Player::doVictory = true;
  const glm::vec3 at = transform().position();
  if (muerte) Instantiate(*muerte, {at.x, at.y, REMAINS_Z}, glm::quat(1, 0, 0, 0));
  // Frozen balls included: the field is empty for the walk off.
  Boss::clearBalls();
}

ZAPT_COMPONENT(MuerteJefeBomba, FIELD(muerte));
