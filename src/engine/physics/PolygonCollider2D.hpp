#pragma once
#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace zapt {

// An outline of points around `offset`, in order (either way round). A concave outline or one of
// more than eight points is cut into convex pieces, one Box2D shape each.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();

  const std::vector<glm::vec2>& points() const { return points_; }
  void setPoints(const std::vector<glm::vec2>& points);

 protected:
  void addShapes(ShapeSink& sink) const override;

 private:
  std::vector<glm::vec2> points_;
};

}  // namespace zapt
