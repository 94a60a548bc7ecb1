#pragma once
#include <glm/vec2.hpp>

// How the bosses and their wrecks glide to a point of their own: a fixed step on each axis, each test
// reading where the moves before it left them. Within a step of the point the two moves of an axis
// cancel, so they come to stand still on it instead of homing in.
struct Glide {
  // One step from `at` towards `point`.
  static glm::vec2 towards(glm::vec2 at, glm::vec2 point, float step);
  // The step left the glider where it was: it has arrived. Read with a margin far below a step, since
  // a step up and a step down in single precision need not land on the very same number.
  static bool stoodStill(glm::vec2 before, glm::vec2 after, float step);
};
