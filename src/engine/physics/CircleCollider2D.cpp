/*
 * Describes a circle at the collider's offset; setting the radius replaces the fixtures if the
 * collider is registered, and otherwise just stores it.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include "engine/content/ComponentRegistry.hpp"

namespace zapt {

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  rebuild();
}

void CircleCollider2D::addShapes(ShapeSink& sink) const { sink.circle(offset(), radius_); }

}  // namespace zapt

ZAPT_COMPONENT(zapt::CircleCollider2D, ZAPT_COLLIDER2D_FIELDS, PROPERTY(radius, radius, setRadius));
