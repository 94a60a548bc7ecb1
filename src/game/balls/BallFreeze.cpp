/*
 * Switches the spawner of the mode in play on or off, and holds a list of objects still.
 */
#include "game/balls/BallFreeze.hpp"

#include "engine/content/Project.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/balls/RandomGeneratorInfinity.hpp"

using namespace zapt;

void BallFreeze::setSpawnerStatus(bool infinite_mode, bool status) {
  if (infinite_mode) {
    RandomGeneratorInfinity::setStatus(status);
  } else {
    RandomGenerator::setStatus(status);
  }
}

void BallFreeze::freeze(const std::vector<GameObject*>& objects) {
  const int frozen = Project::current().layerIndex(FROZEN_LAYER);
  for (GameObject* object : objects) {
    object->setLayer(frozen);
    if (auto* body = object->GetComponent<Rigidbody2D>()) {
      // Zero velocity alone would not hold a ball up: gravity would set it falling again, so both
      // position axes are pinned as well.
      body->setVelocity({0, 0});
      body->setConstraints(
          {RigidbodyConstraints2D::FreezePositionX, RigidbodyConstraints2D::FreezePositionY});
    }
  }
}
