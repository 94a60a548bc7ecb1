/*
 * Converts collider shapes from their object's coordinates into the frame of the body that carries
 * them. The constructor folds both transforms into one 2x2 matrix and an offset, which map applies
 * to each point. The place functions test the mapped result, not the input, because scale or tilt
 * can flatten a sound shape, and fill `out` only when they return true.
 */
#include "engine/physics/ShapePlacement.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/Transform.hpp"

namespace zapt {

namespace {
// Box2D welds points closer than this and cannot take a polygon without area.
constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;
constexpr float MIN_AREA = b2_linearSlop * b2_linearSlop;
// Box2D works in metres; a shape reaching further than this from its body (the screen is some 30
// wide) overflows its mass and inertia, so it is left out like one too small to simulate.
constexpr float LONGEST_REACH = 1e4f;

bool withinReach(const b2Vec2& p) { return std::abs(p.x) < LONGEST_REACH && std::abs(p.y) < LONGEST_REACH; }

int distinctPoints(const std::vector<b2Vec2>& points) {
  int distinct = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const bool repeated = std::any_of(
        points.begin(), points.begin() + static_cast<long>(i),
        [&](const b2Vec2& p) { return b2DistanceSquared(p, points[i]) < WELD_DISTANCE * WELD_DISTANCE; });
    if (!repeated) ++distinct;
  }
  return distinct;
}

// The absolute value lets clockwise points through, as a mirrored object produces them.
float area(const std::vector<b2Vec2>& points) {
  float twice = 0;
  for (size_t i = 0; i < points.size(); ++i) twice += b2Cross(points[i], points[(i + 1) % points.size()]);
  return std::abs(twice) / 2;
}
}  // namespace

ShapePlacement::ShapePlacement(const Transform& shapeOwner, const Transform& bodyOwner, float bodyAngle) {
  const glm::mat4 world = shapeOwner.localToWorld();
  const glm::vec3 bodyOrigin = bodyOwner.position();
  const float c = std::cos(-bodyAngle);
  const float s = std::sin(-bodyAngle);
  // Columns of a turn by -bodyAngle. For a body at (2, 0) turned 90 degrees, an object at (2, 1)
  // gets the origin (1, 0).
  const glm::mat2 unturn(c, s, -s, c);
  // Dropping z from the world axes shortens a tilted shape to its outline in the plane.
  linear_ = unturn * glm::mat2(glm::vec2(world[0]), glm::vec2(world[1]));
  origin_ = unturn * (glm::vec2(world[3]) - glm::vec2(bodyOrigin));
}

b2Vec2 ShapePlacement::map(glm::vec2 local) const {
  const glm::vec2 p = linear_ * local + origin_;
  return {p.x, p.y};
}

bool ShapePlacement::placeCircle(glm::vec2 center, float radius, b2CircleShape& out) const {
  const float scaled = radius * std::max(glm::length(linear_[0]), glm::length(linear_[1]));
  // Written as negated comparisons so that a NaN size is refused too.
  if (!(scaled > WELD_DISTANCE) || !(scaled < LONGEST_REACH) || !withinReach(map(center))) return false;
  out.m_p = map(center);
  out.m_radius = scaled;
  return true;
}

bool ShapePlacement::placePolygon(std::span<const glm::vec2> points, b2PolygonShape& out) const {
  // Checked first, as Box2D's polygon holds no more points than this.
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  std::vector<b2Vec2> placed;
  placed.reserve(points.size());
  for (glm::vec2 p : points) placed.push_back(map(p));
  if (!std::all_of(placed.begin(), placed.end(), withinReach)) return false;
  if (distinctPoints(placed) < 3 || !(area(placed) > MIN_AREA)) return false;
  // Set builds the convex hull in its own order, so points reversed by mirroring need no turning
  // round.
  out.Set(placed.data(), static_cast<int32>(placed.size()));
  return true;
}

}  // namespace zapt
