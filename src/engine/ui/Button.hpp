#pragma once
#include <cstdint>

#include "engine/content/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/UIEvent.hpp"

namespace zapt {

class AudioClip;

// A pressable UI element (it needs a graphic on its object or below to be hit). onDown runs when a
// touch lands on it, onUp when that touch ends wherever it is, onClick when it ends over the
// button again. A button that is not interactable takes touches but does nothing with them.
//
// While held, the graphics under it are drawn in `pressedColor` (a tint: below 1 darkens, an alpha
// above 1 lights up a see-through control) at `pressedScale`. Keys reach it through UINavigation:
// a `navigable` button can take the focus, which draws a frame around it, and a `cancel` button is
// what Escape presses while it is on screen.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  UIEvent onClick;
  UIEvent onDown;
  UIEvent onUp;
  Color pressedColor{0.7f, 0.7f, 0.7f, 1};
  float pressedScale = 0.94f;
  bool navigable = true;
  bool cancel = false;
  // Played by the game at each press; none is silent.
  AudioClip* pressSound = nullptr;

  // A touch that landed on it is still held, or a key press is being shown.
  bool isPressed() const { return pressedBy_ > 0 || keyFrames_ > 0; }
  // It was pressed, by touch or key, in the running frame: a sound can follow.
  bool pressedThisFrame() const;

  bool focused() const { return focused_; }
  void setFocused(bool focused);
  // A key's tap: pressed at once and shown held for a few frames, then released with its click, so
  // the press is seen and heard before whatever the click does.
  void PressByKey();

  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  static constexpr int KEY_PRESS_FRAMES = 6;
  static constexpr float FOCUSED_SCALE = 1.06f;

 private:
  void press();
  // Hands the pressed and focused look to every graphic on its object and below.
  void showLook();

  int pressedBy_ = 0;             // touches held on it that reported a press
  int keyFrames_ = 0;             // frames left of a key's press
  std::uint64_t pressFrame_ = 0;  // frame count + 1 of the last press; 0 before any
  bool focused_ = false;
};

}  // namespace zapt
