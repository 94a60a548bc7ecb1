/*
 * Describes a box as a four-corner polygon in the object's own coordinates and rebuilds it when
 * the size is set.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include <array>

#include "engine/content/ComponentRegistry.hpp"

namespace zapt {

void BoxCollider2D::setSize(glm::vec2 size) {
  size_ = size;
  rebuild();
}

void BoxCollider2D::addShapes(ShapeSink& sink) const {
  const glm::vec2 half = size_ / 2.0f;
  const glm::vec2 c = offset();
  // Counter-clockwise from the lower left: size (2, 1) at offset (3, 0) gives (2, -0.5), (4,
  // -0.5), (4, 0.5), (2, 0.5).
  const std::array<glm::vec2, 4> corners = {c + glm::vec2(-half.x, -half.y), c + glm::vec2(half.x, -half.y),
                                            c + glm::vec2(half.x, half.y), c + glm::vec2(-half.x, half.y)};
  sink.polygon(corners);
}

}  // namespace zapt

ZAPT_COMPONENT(zapt::BoxCollider2D, ZAPT_COLLIDER2D_FIELDS, PROPERTY(size, size, setSize));
