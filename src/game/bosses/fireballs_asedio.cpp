/*
 * Adds up frame time and, past EVERY, spawns one of two templates and starts counting again.
 */
#include "game/bosses/fireballs_asedio.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Random.hpp"

using namespace zapt;

void fireballs_asedio::Update() {
  tiempo += Time::deltaTime();
  if (!GameTime::after(tiempo, EVERY)) return;
  drop();
}

void fireballs_asedio::drop() {
  // The upper bound is exclusive: the roll is 1 or 2.
  const int which = Random::Range(1, 3);
  tiempo = 0;
  const Ref<GameObject>& chosen = which == 2 ? fireball_2 : fireball_1;
  if (chosen) Instantiate(*chosen);
}

ZAPT_COMPONENT(fireballs_asedio, FIELD(fireball_1), FIELD(fireball_2));
