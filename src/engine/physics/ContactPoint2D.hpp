#pragma once
#include <glm/vec2.hpp>

namespace zapt {

// One point of a contact, as the receiving object sees it.
struct ContactPoint2D {
  glm::vec2 point{0.0f};
  // Unit length, pointing from the other collider towards the receiver: a ball resting on a floor
  // sees n.y > 0, the floor sees n.y < 0.
  glm::vec2 normal{0.0f};
  // Negative while the shapes overlap.
  float separation = 0;
};

}  // namespace zapt
