#pragma once
#include <string_view>

#include "engine/input/Key.hpp"
#include "engine/input/Touch.hpp"

namespace zapt {

// The game's view of the input, as sampled at the start of the frame.
class Input {
 public:
  static bool GetKey(Key key);
  // Went down, or up, in this frame.
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // The same by the classic lower-case names ("space", "left", "x"); an unknown name throws
  // std::invalid_argument.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);

  // "Horizontal": the arrows (or A and D) smoothed to [-1, 1], or the game controller's stick when it
  // is deflected further. Another axis name throws std::invalid_argument.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);

  static int touchCount();
  // Throws std::out_of_range past touchCount().
  static Touch GetTouch(int index);
};

}  // namespace zapt
