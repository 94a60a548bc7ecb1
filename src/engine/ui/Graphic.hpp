#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/content/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/DrawItem.hpp"

namespace zapt {

class CanvasProjection;
class RectTransform;

// Something drawn on a canvas inside its object's RectTransform, and a target for touches when
// raycastTarget is set. On its own it draws nothing: an invisible area that takes touches.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // Adds what it draws, in screen space.
  virtual void appendDraw(std::vector<DrawItem>& out) const;

 protected:
  // The rectangle's corners on screen: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> screenCorners() const;
  // A point of the rectangle given as fractions from its bottom-left corner, on screen.
  static glm::vec2 pointIn(const std::array<glm::vec2, 4>& corners, glm::vec2 fraction);
  // Screen pixels per unit of the object's own space, measured along its up axis.
  float screenScale() const;
};

}  // namespace zapt
