/*
 * Collects reports from the backends and the input script into one queue in call order, until
 * take() hands over the batch. Pad buttons become key events, so later stages treat a pad like a
 * keyboard.
 */
#include "engine/input/InputEvents.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Screen.hpp"

namespace zapt {

void InputEvents::keyDown(Key key) { queue_.push_back({InputEvent::Kind::KeyDown, key}); }

void InputEvents::keyUp(Key key) { queue_.push_back({InputEvent::Kind::KeyUp, key}); }

void InputEvents::touch(InputEvent::Kind kind, int finger, float x, float y) {
  InputEvent e{kind};
  e.finger = finger;
  // Flips y from top-down to bottom-up with the screen height at the time of the report: on a
  // screen 720 pixels high, 100 becomes 620.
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

namespace {
std::optional<Key> padKey(int button) {
  switch (button) {
    case 0:
      return Key::Joystick1Button0;
    case 1:
      return Key::JoystickB;
    case 6:
      return Key::JoystickStart;
    case 11:
      return Key::Up;
    case 12:
      return Key::Down;
    case 13:
      return Key::Left;
    case 14:
      return Key::Right;
    default:
      return std::nullopt;
  }
}
}  // namespace

// Shares padKey() with gamepadButton(), so a button accepted here is exactly one that will produce
// a key event.
bool InputEvents::readsGamepadButton(int button) { return padKey(button).has_value(); }

void InputEvents::gamepadButton(int button, bool down) {
  const std::optional<Key> key = padKey(button);
  if (!key) return;
  down ? keyDown(*key) : keyUp(*key);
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

// Leaves the queue empty, so no event is delivered twice.
std::vector<InputEvent> InputEvents::take() { return std::exchange(queue_, {}); }

}  // namespace zapt
