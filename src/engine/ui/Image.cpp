/*
 * Builds the triangles of a picture from a shape in the unit square. Each point of that shape is
 * used twice: drawnArea places it within the screen corners, and the sprite turns it into a
 * texture coordinate. A partial fill therefore crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::drawnArea() const {
  const RectTransform* r = rectTransform();
  const Rect whole{0, 0, 1, 1};
  // An empty rectangle is returned whole, which also keeps the ratios below from dividing by its
  // zero height.
  if (!preserveAspect || !sprite || !r || r->rect().width <= 0 || r->rect().height <= 0) return whole;
  const float spriteRatio = sprite->rect().width / sprite->rect().height;
  const float rectRatio = r->rect().width / r->rect().height;
  const glm::vec2 pivot = r->pivot();
  // A sprite wider than the rectangle fills its width. With ratios of 2 and 1, h is 0.5, and a
  // pivot.y of 0.5 leaves a quarter of the height free below and above.
  if (spriteRatio > rectRatio) {
    const float h = rectRatio / spriteRatio;
    return Rect{0, (1 - h) * pivot.y, 1, h};
  }
  const float w = spriteRatio / rectRatio;
  return Rect{(1 - w) * pivot.x, 0, w, 1};
}

void Image::appendDraw(std::vector<DrawItem>& out) const {
  const std::vector<glm::vec2> shape =
      imageType == ImageType::Filled
          ? ImageFill::triangles(fillMethod, fillOrigin, fillAmount_, fillClockwise)
          : ImageFill::whole();
  // A fill of 0 gives no triangles, and this return skips the frame as well.
  if (shape.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Image;
  item.sprite = sprite;
  item.color = drawnColor();
  const auto corners = screenCorners();
  const Rect area = drawnArea();
  for (glm::vec2 f : shape) {
    item.triangles.push_back({pointIn(corners, area.pointAt(f)), sprite ? sprite->uv(f) : f});
  }
  out.push_back(std::move(item));
  // The frame surrounds the picture's full area even when only part of it is filled, with the
  // corners in the same order as screenCorners.
  appendFrame({pointIn(corners, area.pointAt({0, 0})), pointIn(corners, area.pointAt({0, 1})),
               pointIn(corners, area.pointAt({1, 1})), pointIn(corners, area.pointAt({1, 0}))},
              out);
}

ZAPT_COMPONENT_EXTENDS(Image, Graphic, FIELD(sprite), FIELD(imageType), FIELD(fillMethod), FIELD(fillOrigin),
                       FIELD(fillClockwise), FIELD(preserveAspect),
                       PROPERTY(fillAmount, fillAmount, setFillAmount));

}  // namespace zapt
