#pragma once
#include "engine/render/Rect.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ImageFill.hpp"

namespace zapt {

class Sprite;

// A picture stretched over its RectTransform, tinted by `color`; without a sprite, a plain
// coloured rectangle. A Filled image shows only fillAmount of itself, cut as fillMethod says.
class Image : public Graphic {
 public:
  Sprite* sprite = nullptr;
  ImageType imageType = ImageType::Simple;  // "type" names the component in content
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Keeps the sprite's proportions inside the rectangle, aligned by the pivot.
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void setFillAmount(float amount);

  void appendDraw(std::vector<DrawItem>& out) const override;

 private:
  // The part of the rectangle the picture covers, as fractions of it.
  Rect drawnArea() const;

  float fillAmount_ = 1;
};

}  // namespace zapt
