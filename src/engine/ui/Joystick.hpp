#pragma once
#include <glm/vec2.hpp>

#include "engine/content/EnumNames.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace zapt {

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

// The on-screen stick, fixed where the layout puts it. A touch on its area (a graphic on its
// object) drives the handle inside `background`; the deflection is the touch's offset from the
// background's centre in background radii, capped at 1, and zero inside the dead zone. With
// snapping an axis reads only -1, 0 or 1: 0 while the stick points within 22.5 degrees of the
// other axis (horizontal snapping) or within 22.5 degrees of its own (vertical).
class Joystick : public Component, public PointerHandler {
 public:
  // How far the handle travels, in background radii, at full deflection.
  float handleRange = 1;
  float deadZone = 0;
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  Ref<RectTransform> background;
  Ref<RectTransform> handle;

  float Horizontal() const;
  float Vertical() const;
  glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  // magnitude and direction of the raw deflection; radius of the background in its own units.
  virtual void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius);

 private:
  float snap(float value, AxisOptions axis) const;

  glm::vec2 input_{0};
};

}  // namespace zapt

ZAPT_ENUM(zapt::AxisOptions, Both, Horizontal, Vertical);
