#include "game/bosses/MuerteJefeBomba.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

void MuerteJefeBomba::Start() { tiempo += Time::deltaTime(); }

void MuerteJefeBomba::Update() {
  tiempo += Time::deltaTime();
  if (GameTime::after(tiempo, animationLength())) end();
}

float MuerteJefeBomba::animationLength() const {
  const auto* animator = GetComponent<Animator>();
  return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

void MuerteJefeBomba::end() {
  Destroy(&gameObject());
  Player::doVictory = true;
  const glm::vec3 at = transform().position();
  if (muerte) Instantiate(*muerte, {at.x, at.y, REMAINS_Z}, glm::quat(1, 0, 0, 0));
  // Frozen balls included: the field is empty for the walk off.
  for (GameObject* ball : GameObject::FindGameObjectsWithTag("Pelota")) Destroy(ball);
}

ZAPT_COMPONENT(MuerteJefeBomba, FIELD(muerte));
