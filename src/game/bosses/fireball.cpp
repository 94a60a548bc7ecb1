/*
 * Ages in seconds but moves per frame, so the distance covered depends on the frame rate.
 */
#include "game/bosses/fireball.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"

using namespace zapt;

void fireball::Update() {
  tiempo += Time::deltaTime();
  if (GameTime::after(tiempo, time_disapear)) {
    Destroy(&gameObject());
    tiempo = 0;
  }
  // A positive y moves it down.
  transform().setPosition(transform().position() + glm::vec3(x, -y, 0));
}

ZAPT_COMPONENT(fireball, FIELD(x), FIELD(y), FIELD(time_disapear));
