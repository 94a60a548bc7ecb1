#include "engine/ui/Graphic.hpp"

#include <glm/geometric.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/ui/CanvasProjection.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::appendDraw(std::vector<DrawItem>&) const {}

std::array<glm::vec2, 4> Graphic::screenCorners() const {
  const RectTransform* r = rectTransform();
  if (!r) {
    const glm::vec2 p(transform().position());
    return {p, p, p, p};
  }
  const CanvasProjection projection = CanvasProjection::of(r->canvas());
  const auto world = r->GetWorldCorners();
  return {projection.toScreen(world[0]), projection.toScreen(world[1]), projection.toScreen(world[2]),
          projection.toScreen(world[3])};
}

glm::vec2 Graphic::pointIn(const std::array<glm::vec2, 4>& corners, glm::vec2 fraction) {
  const glm::vec2 right = corners[3] - corners[0], up = corners[1] - corners[0];
  return corners[0] + right * fraction.x + up * fraction.y;
}

float Graphic::screenScale() const {
  const RectTransform* r = rectTransform();
  const CanvasProjection projection = CanvasProjection::of(r ? r->canvas() : nullptr);
  const glm::vec2 origin = projection.toScreen(transform().TransformPoint({0, 0, 0}));
  return glm::length(projection.toScreen(transform().TransformPoint({0, 1, 0})) - origin);
}

ZAPT_COMPONENT(Graphic, FIELD(color), FIELD(raycastTarget));

}  // namespace zapt
