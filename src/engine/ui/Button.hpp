#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/UIEvent.hpp"

namespace zapt {

// A pressable UI element (it needs a graphic on its object or below to be hit). onDown runs when a
// touch lands on it, onUp when that touch ends wherever it is, onClick when it ends over the
// button again. A button that is not interactable takes touches but does nothing with them.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  UIEvent onClick;
  UIEvent onDown;
  UIEvent onUp;

  // A touch that landed on it is still held.
  bool isPressed() const { return pressedBy_ > 0; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  int pressedBy_ = 0;  // touches held on it that reported a press
};

}  // namespace zapt
