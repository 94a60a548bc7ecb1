/*
 * Steps a position towards a point and tells when it has settled.
 */
#include "game/bosses/Glide.hpp"

#include <cmath>

glm::vec2 Glide::towards(glm::vec2 at, glm::vec2 point, float step) {
  if (at.x < point.x) at.x += step;
  if (at.y < point.y) at.y += step;
  // With x at 4.9, the point at 5 and a step of 0.2, x went to 5.1 and comes back here.
  if (at.x > point.x) at.x -= step;
  if (at.y > point.y) at.y -= step;
  return at;
}

bool Glide::stoodStill(glm::vec2 before, glm::vec2 after, float step) {
  const float margin = step / 4;
  return std::abs(after.x - before.x) <= margin && std::abs(after.y - before.y) <= margin;
}
