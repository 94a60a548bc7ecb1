#include "engine/input/InputEvents.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Screen.hpp"

namespace zapt {

void InputEvents::keyDown(Key key) { queue_.push_back({InputEvent::Kind::KeyDown, key}); }

void InputEvents::keyUp(Key key) { queue_.push_back({InputEvent::Kind::KeyUp, key}); }

void InputEvents::touch(InputEvent::Kind kind, int finger, float x, float y) {
  InputEvent e{kind};
  e.finger = finger;
  e.position = {x, static_cast<float>(Screen::height()) - y};
  queue_.push_back(e);
}

void InputEvents::touchDown(int finger, float x, float y) {
  touch(InputEvent::Kind::TouchDown, finger, x, y);
}

void InputEvents::touchMove(int finger, float x, float y) {
  touch(InputEvent::Kind::TouchMove, finger, x, y);
}

void InputEvents::touchUp(int finger, float x, float y) { touch(InputEvent::Kind::TouchUp, finger, x, y); }

void InputEvents::gamepadButton(int button, bool down) {
  if (button != 0) return;
  down ? keyDown(Key::Joystick1Button0) : keyUp(Key::Joystick1Button0);
}

void InputEvents::gamepadStick(float x) {
  InputEvent e{InputEvent::Kind::Stick};
  e.value = std::clamp(x, -1.0f, 1.0f);
  queue_.push_back(e);
}

void InputEvents::focus(bool focused) {
  InputEvent e{InputEvent::Kind::Focus};
  e.focused = focused;
  queue_.push_back(e);
}

std::vector<InputEvent> InputEvents::take() { return std::exchange(queue_, {}); }

}  // namespace zapt
