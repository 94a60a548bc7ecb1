/*
 * Turns the touch position into a deflection and moves the handle to match. OnDrag measures the
 * touch on screen in background radii, stores it in input_, lets HandleInput limit it and then
 * places the handle from the result. Horizontal and Vertical read the same input_, snapped on
 * request, and a release sets it back to zero.
 */
#include "engine/ui/Joystick.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/ui/CanvasProjection.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

namespace {
constexpr float SNAP_CONE = 22.5f;  // degrees either side of an axis

// The angle between the stick and straight up, 0 to 180 degrees.
float angleFromUp(glm::vec2 v) {
  // The vector must not have zero length. The clamp is there because rounding can push the ratio
  // just past 1, where acos gives NaN.
  return glm::degrees(std::acos(std::clamp(v.y / glm::length(v), -1.0f, 1.0f)));
}
}  // namespace

void Joystick::Start() {
  if (handle) {
    // With anchors and pivot in the middle, an anchored position of zero centres the handle in its
    // parent, which OnDrag and OnPointerUp count on.
    handle->setAnchorMin(glm::vec2(0.5f));
    handle->setAnchorMax(glm::vec2(0.5f));
    handle->setPivot(glm::vec2(0.5f));
    handle->setAnchoredPosition(glm::vec2(0));
  }
  if (background) background->setPivot(glm::vec2(0.5f));
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (!background) return;
  const CanvasProjection projection = CanvasProjection::of(background->canvas());
  const auto corners = background->GetWorldCorners();
  const glm::vec2 lo = projection.toScreen(corners[0]), hi = projection.toScreen(corners[2]);
  const glm::vec2 centre = (lo + hi) * 0.5f, screenRadius = glm::abs(hi - lo) * 0.5f;
  // A background with no extent on screen cannot be divided by, so the last deflection stays.
  if (screenRadius.x <= 0 || screenRadius.y <= 0) return;
  input_ = (event.position - centre) / screenRadius;
  // The unused axis is cleared before the magnitude is taken, so movement along it counts neither
  // towards the dead zone nor the cap.
  if (axisOptions == AxisOptions::Horizontal) input_.y = 0;
  if (axisOptions == AxisOptions::Vertical) input_.x = 0;
  const float magnitude = glm::length(input_);
  const glm::vec2 radius = background->rect().size() * 0.5f;
  // HandleInput may rewrite input_, so the handle is placed only afterwards. A touch 50 pixels
  // right of the centre of a background with a 100-pixel radius gives (0.5, 0); a radius of 80 in
  // its own units then puts the handle at (40, 0) when handleRange is 1.
  HandleInput(magnitude, magnitude > 0 ? input_ / magnitude : glm::vec2(0), radius);
  if (handle) handle->setAnchoredPosition(input_ * radius * std::abs(handleRange));
}

void Joystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2) {
  // A magnitude equal to the dead zone still reads as zero. Beyond it the value is not rescaled:
  // with a dead zone of 0.2, a deflection of 0.3 reads 0.3.
  if (magnitude <= std::abs(deadZone)) {
    input_ = glm::vec2(0);
  } else if (magnitude > 1) {
    input_ = normalised;
  }
}

void Joystick::OnPointerUp(const PointerEvent&) {
  input_ = glm::vec2(0);
  if (handle) handle->setAnchoredPosition(glm::vec2(0));
}

float Joystick::snap(float value, AxisOptions axis) const {
  // A non-zero value also means input_ has a length, as angleFromUp needs.
  if (value == 0) return 0;
  const float sign = value > 0 ? 1.0f : -1.0f;
  if (axisOptions != AxisOptions::Both) return sign;
  const float angle = angleFromUp(input_);
  // An input of (0.3, 0.9) lies about 18 degrees from up, so horizontal reads 0 and vertical 1. At
  // 45 degrees both axes read full.
  if (axis == AxisOptions::Horizontal) return angle < SNAP_CONE || angle > 180 - SNAP_CONE ? 0 : sign;
  return angle > 90 - SNAP_CONE && angle < 90 + SNAP_CONE ? 0 : sign;
}

float Joystick::Horizontal() const { return snapX ? snap(input_.x, AxisOptions::Horizontal) : input_.x; }

float Joystick::Vertical() const { return snapY ? snap(input_.y, AxisOptions::Vertical) : input_.y; }

ZAPT_COMPONENT(Joystick, FIELD(handleRange), FIELD(deadZone), FIELD(axisOptions), FIELD(snapX), FIELD(snapY),
               FIELD(background), FIELD(handle));

}  // namespace zapt
