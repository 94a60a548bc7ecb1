/*
 * Builds the arrow's parts on its own object at start, and ends it by a list shared through
 * StraightShot.
 */
#include "game/weapons/flecha1.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

void flecha1::Start() {
  buildAsShot(gameObject(), {{1, 1, 0}, tags::FLECHA, {-0.15598f, -1.24468f}, std::nullopt});
}

std::span<const StraightShot::Ending> flecha1::endings() const { return endsOnWallsAndTargets(); }

ZAPT_COMPONENT(flecha1);
