#pragma once
#include <glm/vec3.hpp>

#include "engine/core/GameObject.hpp"

// How a minion comes apart, the same whether a shot splits it or a boss hit splits every large one:
// a burst a little smaller than the minion just above it, and children of the next size down that
// fly up and out and bounce 3 units lower.
class MinionSplit {
 public:
  static constexpr float CHILD_RISE = 2;
  static constexpr float CHILD_BOUNCE_DROP = 3;

  // A copy of `explosion` 1 unit above `ball`, 0.2 smaller than it; nothing without a template.
  static void burstOver(const zapt::GameObject* explosion, const zapt::GameObject& ball);
  // A copy of the minion `ball` at `at`, one size down, flying at (2 × push, 2).
  static void child(const zapt::GameObject& ball, glm::vec3 at, float push);
};
