#pragma once
#include <glm/vec2.hpp>

#include "engine/input/Key.hpp"

namespace zapt {

// One raw report from a backend or the input script, waiting for the next frame's sampling.
struct InputEvent {
  enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Stick, Focus };
  Kind kind;
  Key key = Key::Space;
  int finger = 0;
  glm::vec2 position{0.0f};  // touches: pixels from the bottom-left
  float value = 0;           // the left stick's horizontal deflection
  bool focused = false;
};

}  // namespace zapt
