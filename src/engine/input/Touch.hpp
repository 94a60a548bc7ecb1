#pragma once
#include <glm/vec2.hpp>

namespace zapt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame (the mouse's left button is finger 0 on the desktop).
// Positions are in pixels from the bottom-left corner of the window.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  // Movement since the last frame.
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace zapt
