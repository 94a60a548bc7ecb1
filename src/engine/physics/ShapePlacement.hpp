#pragma once
#include <box2d/box2d.h>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <span>

namespace zapt {

class Transform;

// Where a collider's own 2D coordinates land in the frame of the body it belongs to: the collider
// object's whole world transform (scale, mirroring and tilt included) seen from the body's
// position and angle.
class ShapePlacement {
 public:
  ShapePlacement(const Transform& shapeOwner, const Transform& bodyOwner, float bodyAngle);

  b2Vec2 map(glm::vec2 local) const;
  // A circle stays a circle: its radius grows by the larger of the two axis scales. False for a
  // circle with no size.
  bool placeCircle(glm::vec2 center, float radius, b2CircleShape& out) const;
  // A convex polygon of at most b2_maxPolygonVertices points; false when it would have no area.
  bool placePolygon(std::span<const glm::vec2> points, b2PolygonShape& out) const;

 private:
  glm::mat2 linear_;
  glm::vec2 origin_;
};

}  // namespace zapt
