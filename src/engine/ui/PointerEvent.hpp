#pragma once
#include <glm/vec2.hpp>

namespace zapt {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse) as the UI sees it: which pointer, where on the screen in pixels from
// the bottom-left corner, and what it did this frame.
struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0};
  PointerPhase phase = PointerPhase::Began;
};

}  // namespace zapt
