#include "engine/physics/CircleCollider2D.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/physics/ShapePlacement.hpp"

namespace zapt {

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  rebuild();
}

void CircleCollider2D::addShapes(const ShapePlacement& placement, const ShapeSink& add) const {
  b2CircleShape circle;
  if (placement.placeCircle(offset(), radius_, circle)) add(circle);
}

}  // namespace zapt

ZAPT_COMPONENT(zapt::CircleCollider2D, ZAPT_COLLIDER2D_FIELDS, PROPERTY(radius, radius, setRadius));
