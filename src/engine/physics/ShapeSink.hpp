#pragma once
#include <glm/vec2.hpp>
#include <span>

namespace zapt {

// Takes a collider's shapes in its object's own coordinates; the engine places them on the body the
// collider belongs to.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;

  // A circle; one with no size is left out.
  virtual void circle(glm::vec2 center, float radius) = 0;
  // A convex polygon of at most eight points, in order; one with no area is left out.
  virtual void polygon(std::span<const glm::vec2> points) = 0;
};

}  // namespace zapt
