#pragma once
#include <string>

#include "engine/core/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// A running engine with a 1280 x 720 screen and helpers that build UI trees in code.
class UITest : public EngineTest {
 protected:
  UITest() { Screen::setSize(1280, 720); }

  // A screen-space canvas at one screen pixel per unit unless told otherwise.
  Canvas& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Canvas& c = make(name).AddComponent<Canvas>();
    c.scaleMode = CanvasScaleMode::ConstantPixelSize;
    c.sortingOrder = sortingOrder;
    return c;
  }

  // A child rectangle of `size` with its pivot at `position`, measured from the parent's lower-left
  // corner.
  RectTransform& box(Component& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    GameObject& object = make(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& r = object.AddComponent<RectTransform>();
    r.setAnchorMin({0, 0});
    r.setAnchorMax({0, 0});
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    return r;
  }
};

}  // namespace zapt::testing
