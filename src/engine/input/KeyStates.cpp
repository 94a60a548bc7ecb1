/*
 * Lets a key change state at most once between two beginFrame() calls, by refusing the opposite
 * edge within a frame.
 */
#include "engine/input/KeyStates.hpp"

namespace zapt {

void KeyStates::beginFrame() {
  down_.fill(false);
  up_.fill(false);
}

bool KeyStates::press(Key key) {
  const size_t i = index(key);
  if (up_[i]) return false;
  if (!held_[i]) held_[i] = down_[i] = true;
  return true;
}

bool KeyStates::release(Key key) {
  const size_t i = index(key);
  if (down_[i]) return false;
  // Releasing a key that is not held is accepted but sets no edge.
  if (held_[i]) {
    held_[i] = false;
    up_[i] = true;
  }
  return true;
}

}  // namespace zapt
