#pragma once
#include "engine/ui/Joystick.hpp"

namespace zapt {

// A stick that is hidden until a finger lands on its area, then appears centred under it and
// follows the finger once it is dragged more than moveThreshold radii away.
class DynamicJoystick : public Joystick {
 public:
  float moveThreshold = 1;

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius) override;
};

}  // namespace zapt
