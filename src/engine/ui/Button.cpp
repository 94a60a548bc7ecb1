#include "engine/ui/Button.hpp"

#include "engine/content/ComponentRegistry.hpp"

namespace zapt {

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  ++pressedBy_;
  onDown.Invoke();
}

// A press always gets its release, even if the button stopped being interactable meanwhile, so a
// held control never sticks.
void Button::OnPointerUp(const PointerEvent&) {
  if (pressedBy_ == 0) return;
  --pressedBy_;
  onUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Invoke();
}

ZAPT_COMPONENT(Button, FIELD(interactable), FIELD(onClick), FIELD(onDown), FIELD(onUp));

}  // namespace zapt
