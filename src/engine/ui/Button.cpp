#include "engine/ui/Button.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

bool Button::pressedThisFrame() const { return pressFrame_ == Time::frameCount() + 1; }

void Button::press() {
  pressFrame_ = Time::frameCount() + 1;
  onDown.Invoke();
  showLook();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  ++pressedBy_;
  press();
}

// A press always gets its release, even if the button stopped being interactable meanwhile, so a
// held control never sticks.
void Button::OnPointerUp(const PointerEvent&) {
  if (pressedBy_ == 0) return;
  --pressedBy_;
  onUp.Invoke();
  showLook();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Invoke();
}

void Button::PressByKey() {
  if (!interactable || keyFrames_ > 0) return;
  keyFrames_ = KEY_PRESS_FRAMES;
  press();
}

// Frames, not game time: a key works the pause button while time stands still.
void Button::Update() {
  if (keyFrames_ == 0 || --keyFrames_ > 0) return;
  showLook();
  onUp.Invoke();
  if (interactable) onClick.Invoke();
}

// A key press cut short by the button going away is let go without its click.
void Button::OnDisable() {
  if (keyFrames_ == 0) return;
  keyFrames_ = 0;
  onUp.Invoke();
  showLook();
}

void Button::setFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  showLook();
}

void Button::showLook() {
  GraphicLook look;
  look.around = GetComponent<RectTransform>();
  if (focused_) look.scale = FOCUSED_SCALE;
  if (isPressed()) {
    look.tint = pressedColor;
    look.scale = pressedScale;
  }
  const Graphic* own = GetComponent<Graphic>();
  for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>(true)) {
    GraphicLook each = look;
    each.framed = focused_ && g == own;
    g->setLook(each);
  }
}

ZAPT_COMPONENT(Button, FIELD(interactable), FIELD(onClick), FIELD(onDown), FIELD(onUp), FIELD(pressedColor),
               FIELD(pressedScale), FIELD(navigable), FIELD(cancel), FIELD(pressSound));

}  // namespace zapt
