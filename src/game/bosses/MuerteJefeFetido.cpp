/*
 * Swaps every ball for a shock wave on start, then holds the victory back until the animation has
 * played.
 */
#include "game/bosses/MuerteJefeFetido.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

void MuerteJefeFetido::Start() {
  BossDeath::Start();
  for (GameObject* ball : GameObject::FindGameObjectsWithTag("Pelota")) {
    const glm::vec3 at = ball->transform().position();
    // Without a wave template the balls still go.
    if (expansiva) Instantiate(*expansiva, {at.x, at.y, WAVE_Z}, glm::quat(1, 0, 0, 0));
    Destroy(ball);
  }
}

void MuerteJefeFetido::Update() {
  if (!animationPlayed()) return;
  Player::doVictory = true;
  Destroy(&gameObject());
}

ZAPT_COMPONENT(MuerteJefeFetido, FIELD(expansiva));
