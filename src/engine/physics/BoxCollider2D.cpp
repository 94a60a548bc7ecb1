#include "engine/physics/BoxCollider2D.hpp"

#include <array>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/physics/ShapePlacement.hpp"

namespace zapt {

void BoxCollider2D::setSize(glm::vec2 size) {
  size_ = size;
  rebuild();
}

void BoxCollider2D::addShapes(const ShapePlacement& placement, const ShapeSink& add) const {
  const glm::vec2 half = size_ / 2.0f;
  const glm::vec2 c = offset();
  const std::array<glm::vec2, 4> corners = {c + glm::vec2(-half.x, -half.y), c + glm::vec2(half.x, -half.y),
                                            c + glm::vec2(half.x, half.y), c + glm::vec2(-half.x, half.y)};
  b2PolygonShape box;
  if (placement.placePolygon(corners, box)) add(box);
}

}  // namespace zapt

ZAPT_COMPONENT(zapt::BoxCollider2D, ZAPT_COLLIDER2D_FIELDS, PROPERTY(size, size, setSize));
