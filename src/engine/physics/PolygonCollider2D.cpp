/*
 * Gives Box2D an editable outline as convex pieces, with a pentagon until points are set.
 */
#include "engine/physics/PolygonCollider2D.hpp"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/physics/PolygonPieces.hpp"

namespace zapt {

namespace {
// With no outline given: a regular pentagon of radius 0.5, one corner up.
std::vector<glm::vec2> pentagon() {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 5; ++i) {
    // Corners start at 90 degrees and go counter-clockwise by 72: the first is (0, 0.5), the
    // second about (-0.476, 0.155).
    const float a = glm::half_pi<float>() + static_cast<float>(i) * glm::two_pi<float>() / 5;
    points.emplace_back(0.5f * std::cos(a), 0.5f * std::sin(a));
  }
  return points;
}
}  // namespace

PolygonCollider2D::PolygonCollider2D() : points_(pentagon()) {}

void PolygonCollider2D::setPoints(const std::vector<glm::vec2>& points) {
  points_ = points;
  rebuild();
}

void PolygonCollider2D::addShapes(ShapeSink& sink) const {
  // The offset goes onto a copy, so points() still returns the outline as it was set.
  std::vector<glm::vec2> moved = points_;
  for (glm::vec2& p : moved) p += offset();
  for (const std::vector<glm::vec2>& piece : convexPieces(moved)) sink.polygon(piece);
}

}  // namespace zapt

ZAPT_COMPONENT(zapt::PolygonCollider2D, ZAPT_COLLIDER2D_FIELDS, PROPERTY(points, points, setPoints));
