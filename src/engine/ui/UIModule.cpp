/*
 * Drives the UI twice a frame: layout and touch routing at the start, layout again before drawing.
 */
#include "engine/ui/UIModule.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"

namespace zapt {

int UIModule::layoutAll() {
  int looked = 0;
  for (Canvas* canvas : Canvas::drawOrder()) looked += canvas->layout();
  return looked;
}

void UIModule::beginFrame() {
  // Layout goes first so that touches meet the rectangles where they stand now.
  layoutAll();
  routeTouches();
}

void UIModule::render() { layoutAll(); }

namespace {
// Translates the input phase one to one; a value outside the enum falls through to Canceled, so it
// cannot count as a press.
PointerPhase pointerPhase(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return PointerPhase::Began;
    case TouchPhase::Moved:
      return PointerPhase::Moved;
    case TouchPhase::Stationary:
      return PointerPhase::Stationary;
    case TouchPhase::Ended:
      return PointerPhase::Ended;
    case TouchPhase::Canceled:
      return PointerPhase::Canceled;
  }
  return PointerPhase::Canceled;
}
}  // namespace

// The input module (order 10) has sampled this frame's touches by now; the mouse is touch 0.
void UIModule::routeTouches() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    events_.process({touch.fingerId, touch.position, pointerPhase(touch.phase)});
  }
}

}  // namespace zapt

// Above the input module's 10 and just below UINavigation's 61.
ZAPT_ENGINE_MODULE(zapt::UIModule, 60);
