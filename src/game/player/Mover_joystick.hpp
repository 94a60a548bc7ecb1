#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Joystick;
}  // namespace zapt

// Keeps a touch widget under the first finger on the screen.
class Mover_joystick : public zapt::Component {
 public:
  // Screen pixels per world unit, across and up.
  static constexpr float PIXELS_PER_UNIT_X = 14.6f;
  static constexpr float PIXELS_PER_UNIT_Y = 8.8f;

  // Content field: the widget that follows the finger.
  zapt::Ref<zapt::Joystick> leftController;

  void Update() override;
};
