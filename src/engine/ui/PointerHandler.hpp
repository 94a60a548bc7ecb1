#pragma once
#include "engine/ui/PointerEvent.hpp"

namespace zapt {

// A UI component that takes touches. The event system finds the first one at or above the
// topmost graphic under a new touch; that handler then gets the drags and the release of that
// touch, wherever it goes, and a click if the touch ends over it again.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

}  // namespace zapt
