/*
 * Gives drawable components their geometry and colour in screen space. Corners start as the
 * RectTransform's world corners, pass through the canvas projection and are then scaled by the
 * look; derived classes build triangles from them with pointIn. The look changes only what is
 * drawn, as hit tests go to the RectTransform directly.
 */
#include "engine/ui/Graphic.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/ui/CanvasProjection.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::appendDraw(std::vector<DrawItem>&) const {}

std::array<glm::vec2, 4> Graphic::laidOutCorners() const {
  const RectTransform* r = rectTransform();
  if (!r) {
    // Without a RectTransform the four corners fall on one point, so the shape has no area.
    const glm::vec2 p(transform().position());
    return {p, p, p, p};
  }
  const CanvasProjection projection = CanvasProjection::of(r->canvas());
  const auto world = r->GetWorldCorners();
  return {projection.toScreen(world[0]), projection.toScreen(world[1]), projection.toScreen(world[2]),
          projection.toScreen(world[3])};
}

std::array<glm::vec2, 4> Graphic::screenCorners() const {
  auto corners = laidOutCorners();
  const RectTransform* around = look_.around.get();
  if (look_.scale == 1 || !around) return corners;
  const CanvasProjection projection = CanvasProjection::of(around->canvas());
  const auto world = around->GetWorldCorners();
  // Corners 0 and 2 are opposite, so their mean is the centre. With the centre at (100, 100) and a
  // scale of 0.9, a corner at (50, 80) is drawn at (55, 82).
  const glm::vec2 centre = (projection.toScreen(world[0]) + projection.toScreen(world[2])) / 2.0f;
  for (glm::vec2& c : corners) c = centre + (c - centre) * look_.scale;
  return corners;
}

Color Graphic::drawnColor() const {
  const Color& t = look_.tint;
  return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

// Four bands just outside the corners, as two triangles each.
void Graphic::appendFrame(const std::array<glm::vec2, 4>& corners, std::vector<DrawItem>& out) const {
  if (!look_.framed) return;
  // The bounding box makes the frame upright even around a rotated rectangle, and keeps lo below
  // hi if the corners come mirrored.
  const glm::vec2 lo = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
  const glm::vec2 hi = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
  const float w = GraphicLook::FRAME_WIDTH;
  // The bottom and top bands take in the frame's corners and the side bands fit between them, so
  // none overlap. For a box from (10, 20) to (110, 60) and a width of 5, the bottom band runs from
  // (5, 15) to (115, 20) and the left one from (5, 20) to (10, 60).
  const Rect bands[4] = {Rect::MinMax(lo - w, {hi.x + w, lo.y}), Rect::MinMax({lo.x - w, hi.y}, hi + w),
                         Rect::MinMax({lo.x - w, lo.y}, {lo.x, hi.y}),
                         Rect::MinMax({hi.x, lo.y}, {hi.x + w, hi.y})};
  DrawItem item;
  item.kind = DrawItem::Kind::Image;
  item.color = GraphicLook::FRAME_COLOUR;
  for (const Rect& b : bands) {
    const DrawVertex v[4] = {{{b.x, b.y}, {0, 1}},
                             {{b.x, b.yMax()}, {0, 0}},
                             {{b.xMax(), b.yMax()}, {1, 0}},
                             {{b.xMax(), b.y}, {1, 1}}};
    for (int i : {0, 1, 2, 0, 2, 3}) item.triangles.push_back(v[i]);
  }
  out.push_back(std::move(item));
}

glm::vec2 Graphic::pointIn(const std::array<glm::vec2, 4>& corners, glm::vec2 fraction) {
  // Working along the two edges from the bottom-left corner keeps rotation and skew.
  const glm::vec2 right = corners[3] - corners[0], up = corners[1] - corners[0];
  return corners[0] + right * fraction.x + up * fraction.y;
}

float Graphic::screenScale() const {
  const RectTransform* r = rectTransform();
  const CanvasProjection projection = CanvasProjection::of(r ? r->canvas() : nullptr);
  // Subtracting the projected origin leaves only the length of one unit up, free of the object's
  // position.
  const glm::vec2 origin = projection.toScreen(transform().TransformPoint({0, 0, 0}));
  return glm::length(projection.toScreen(transform().TransformPoint({0, 1, 0})) - origin);
}

ZAPT_COMPONENT(Graphic, FIELD(color), FIELD(raycastTarget));

}  // namespace zapt
