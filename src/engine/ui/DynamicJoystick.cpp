/*
 * Shows the stick background under a new touch and hides it on release, leaving the deflection
 * itself to Joystick. Each override adds its step around the base call, and placing must precede
 * the base OnPointerDown, which measures the touch against the background's corners.
 */
#include "engine/ui/DynamicJoystick.hpp"

#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

void DynamicJoystick::Start() {
  Joystick::Start();
  if (background) background->gameObject().SetActive(false);
}

void DynamicJoystick::OnPointerDown(const PointerEvent& event) {
  if (background) {
    const Transform* parent = background->transform().parent();
    const RectTransform* area = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (area)
      background->setAnchoredPosition(
          background->anchoredPositionAt(area->ScreenPointToLocalPoint(event.position)));
    background->gameObject().SetActive(true);
  }
  Joystick::OnPointerDown(event);
}

void DynamicJoystick::OnPointerUp(const PointerEvent& event) {
  if (background) background->gameObject().SetActive(false);
  Joystick::OnPointerUp(event);
}

void DynamicJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) {
  const float threshold = std::abs(moveThreshold);
  // With a threshold of 1 and a magnitude of 1.5, the background moves half a radius towards the
  // finger. The base call then still caps the deflection at 1.
  if (background && magnitude > threshold) {
    background->setAnchoredPosition(background->anchoredPosition() +
                                    normalised * (magnitude - threshold) * radius);
  }
  Joystick::HandleInput(magnitude, normalised, radius);
}

ZAPT_COMPONENT_EXTENDS(DynamicJoystick, Joystick, FIELD(moveThreshold));

}  // namespace zapt
