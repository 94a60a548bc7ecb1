/*
 * Adds its own trigger box, body and tag at Start, then leaves movement and contacts to
 * StraightShot, with the common list of endings.
 */
#include "game/weapons/Metralleta.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

void Metralleta::Start() {
  buildAsShot(gameObject(), {{1, 1, 0}, tags::FLECHA, {0, 0}, glm::vec2(0.91f, 3.27f)});
}

std::span<const StraightShot::Ending> Metralleta::endings() const { return endsOnWallsAndTargets(); }

ZAPT_COMPONENT(Metralleta);
