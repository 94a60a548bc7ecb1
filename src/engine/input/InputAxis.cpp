/*
 * Blends two pairs of keys and a stick into one axis. update() does the work once the frame's keys
 * are known, and value() and raw() choose between the stored results.
 */
#include "engine/input/InputAxis.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/KeyStates.hpp"

namespace zapt {

namespace {
// Clamping at the target prevents overshoot: 0.98 towards 1 by 0.05 gives 1.
double moveTowards(double from, double to, double step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
}  // namespace

InputAxis::InputAxis(Key negative, Key positive, Key altNegative, Key altPositive)
    : negative_(negative), positive_(positive), altNegative_(altNegative), altPositive_(altPositive) {}

void InputAxis::update(const KeyStates& keys, float stick, double dt) {
  const bool left = keys.held(negative_) || keys.held(altNegative_);
  const bool right = keys.held(positive_) || keys.held(altPositive_);
  keys_ = (right ? 1.0 : 0.0) - (left ? 1.0 : 0.0);
  stick_ = std::abs(stick) < STICK_DEAD_ZONE ? 0.0 : stick;
  if (keys_ == 0) {
    smoothed_ = moveTowards(smoothed_, 0, GRAVITY * dt);
    return;
  }
  // Opposite signs mean a reversal. At 0.6 with left held and a dt of 0.1, this gives -0.3 instead
  // of 0.3.
  if (smoothed_ * keys_ < 0) smoothed_ = 0;
  smoothed_ = moveTowards(smoothed_, keys_, SENSITIVITY * dt);
}

// A tie goes to the keys.
float InputAxis::larger(double keys) const {
  return static_cast<float>(std::abs(stick_) > std::abs(keys) ? stick_ : keys);
}

float InputAxis::value() const { return larger(std::abs(smoothed_) < KEY_DEAD_ZONE ? 0.0 : smoothed_); }

float InputAxis::raw() const { return larger(keys_); }

}  // namespace zapt
