#include "game/balls/RandomGenerator.hpp"

#include "engine/content/ComponentRegistry.hpp"

void RandomGenerator::setStatus(bool newStatus) {
  // A scene without an arcade spawner has nothing to pause.
  if (Instance) Instance->status = newStatus;
}

void RandomGenerator::Awake() { Instance = this; }

ZAPT_CLASS_WIDE(RandomGenerator::Instance);
ZAPT_COMPONENT(RandomGenerator, FIELD(bola), FIELD(tiempoGeneracion), FIELD(status));
