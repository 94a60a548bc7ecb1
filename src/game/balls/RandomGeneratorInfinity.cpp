/*
 * Supplies BallSpawner with a randomly drawn template. Awake publishes the component as Instance,
 * which the static setStatus needs to reach it, and Start gathers the content's templates into one
 * list.
 */
#include "game/balls/RandomGeneratorInfinity.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/services/Random.hpp"

using namespace zapt;

void RandomGeneratorInfinity::setStatus(bool newStatus) {
  if (Instance) Instance->status = newStatus;
}

void RandomGeneratorInfinity::Awake() { Instance = this; }

void RandomGeneratorInfinity::Start() {
  BallSpawner::Start();
  bolas = {bola1, bola2, bola3, bola4, bola5};
}

GameObject* RandomGeneratorInfinity::chooseTemplate() {
  // The list is empty until Start has run; null then makes CreatePelota spawn nothing.
  return bolas.empty() ? nullptr : bolas[static_cast<size_t>(Random::Range(0, CHOICES))].get();
}

ZAPT_CLASS_WIDE(RandomGeneratorInfinity::Instance);
ZAPT_COMPONENT(RandomGeneratorInfinity, FIELD(bola1), FIELD(bola2), FIELD(bola3), FIELD(bola4), FIELD(bola5),
               FIELD(tiempoGeneracion), FIELD(status));
