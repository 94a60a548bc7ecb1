/*
 * Places a sprite's rectangle in the world through the object's transform, with flips applied, and
 * derives the bounds used to cull it.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/render/Sprite.hpp"

namespace zapt {

bool SpriteRenderer::drawn() const { return sprite && isActiveAndEnabled(); }

std::array<glm::vec3, 4> SpriteRenderer::worldCorners() const {
  // Without a sprite the corners collapse to the object's position, so bounds() still has a point
  // to enclose.
  if (!sprite) {
    const glm::vec3 p = transform().position();
    return {p, p, p, p};
  }
  const Bounds local = sprite->bounds();
  const glm::vec3 lo = local.min(), hi = local.max();
  // A flip mirrors the picture about the pivot, which is the object's origin.
  const float left = flipX ? -lo.x : lo.x, right = flipX ? -hi.x : hi.x;
  // Extents from -1 to 3 flip to bottom 1 and top -3, so "top" then lies below "bottom" and the
  // picture is mirrored.
  const float bottom = flipY ? -lo.y : lo.y, top = flipY ? -hi.y : hi.y;
  const Transform& t = transform();
  return t.TransformPoints({{{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}}});
}

Bounds SpriteRenderer::bounds() const {
  const auto corners = worldCorners();
  glm::vec3 lo = corners[0], hi = corners[0];
  for (const glm::vec3& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return Bounds::MinMax(lo, hi);
}

ZAPT_COMPONENT(SpriteRenderer, FIELD(sprite), FIELD(color), FIELD(flipX), FIELD(flipY), FIELD(sortingOrder));

}  // namespace zapt
