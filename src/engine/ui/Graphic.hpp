#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/content/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/DrawItem.hpp"

namespace zapt {

class CanvasProjection;
class RectTransform;

// How a pressed or focused button shows itself on the graphics under it, for drawing only (touches
// still meet the rectangle as laid out): a tint over the colour, a scale about the centre of
// `around`, and a frame around the graphic.
struct GraphicLook {
  Color tint = Color::white();
  float scale = 1;
  Ref<RectTransform> around;
  bool framed = false;

  static constexpr Color FRAME_COLOUR{1, 0.86f, 0.3f, 1};
  static constexpr float FRAME_WIDTH = 5;  // screen pixels
};

// Something drawn on a canvas inside its object's RectTransform, and a target for touches when
// raycastTarget is set. On its own it draws nothing: an invisible area that takes touches.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // Adds what it draws, in screen space.
  virtual void appendDraw(std::vector<DrawItem>& out) const;
  void setLook(GraphicLook look) { look_ = std::move(look); }
  const GraphicLook& look() const { return look_; }

 protected:
  // The rectangle's corners on screen as drawn: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> screenCorners() const;
  // `color` under the look's tint (a channel may pass 1; the backend clamps what it paints).
  Color drawnColor() const;
  // The look's frame around these corners, when it has one.
  void appendFrame(const std::array<glm::vec2, 4>& corners, std::vector<DrawItem>& out) const;
  // A point of the rectangle given as fractions from its bottom-left corner, on screen.
  static glm::vec2 pointIn(const std::array<glm::vec2, 4>& corners, glm::vec2 fraction);
  // Screen pixels per unit of the object's own space, measured along its up axis.
  float screenScale() const;

 private:
  std::array<glm::vec2, 4> laidOutCorners() const;

  GraphicLook look_;
};

}  // namespace zapt
