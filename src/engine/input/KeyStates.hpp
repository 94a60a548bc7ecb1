#pragma once
#include <array>

#include "engine/input/Key.hpp"

namespace zapt {

// Which keys are held, and which went down or up this frame.
class KeyStates {
 public:
  // A new frame: this frame's edges are forgotten.
  void beginFrame();
  // False when the press must wait for the next frame: the key already went up in this one, and each
  // edge gets a frame of its own. Pressing a held key is a repeat and changes nothing.
  bool press(Key key);
  // False when the key went down in this frame (the release waits for the next).
  bool release(Key key);

  bool held(Key key) const { return held_[index(key)]; }
  bool pressed(Key key) const { return down_[index(key)]; }
  bool released(Key key) const { return up_[index(key)]; }

 private:
  static size_t index(Key key) { return static_cast<size_t>(key); }
  std::array<bool, KEY_COUNT> held_{};
  std::array<bool, KEY_COUNT> down_{};
  std::array<bool, KEY_COUNT> up_{};
};

}  // namespace zapt
