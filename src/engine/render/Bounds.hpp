#pragma once
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace zapt {

// An axis-aligned box in world space, as renderers and sprites report their extent.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};

  static Bounds MinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, max - min}; }

  glm::vec3 extents() const { return size * 0.5f; }
  glm::vec3 min() const { return center - extents(); }
  glm::vec3 max() const { return center + extents(); }

  // Overlap on x and y only: the game is flat, and depth never hides a sprite from a camera.
  bool Intersects2D(const Bounds& o) const {
    const glm::vec3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y;
  }
};

}  // namespace zapt
