#pragma once
#include <vector>

#include "engine/input/InputEvent.hpp"

namespace zapt {

// Where the backends (and the input script) report what happened; the input module takes the
// reports at the start of the next frame. Touch positions come as the window reports them, in pixels
// from the top-left corner, and are turned the game's way up here.
class InputEvents {
 public:
  void keyDown(Key key);
  void keyUp(Key key);
  void touchDown(int finger, float x, float y);
  void touchMove(int finger, float x, float y);
  void touchUp(int finger, float x, float y);
  // The first game controller's buttons, numbered as the common pad layout: 0 A, 1 B, 6 start, 11 to
  // 14 the D-pad up, down, left, right. The others are ignored.
  void gamepadButton(int button, bool down);
  static bool readsGamepadButton(int button);
  // The left stick's horizontal deflection, -1 (left) to 1 (right).
  void gamepadStick(float x);
  void focus(bool focused);

  std::vector<InputEvent> take();

 private:
  void touch(InputEvent::Kind kind, int finger, float x, float y);
  std::vector<InputEvent> queue_;
};

}  // namespace zapt
