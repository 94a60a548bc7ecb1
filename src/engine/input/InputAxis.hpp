#pragma once
#include "engine/input/Key.hpp"

namespace zapt {

class KeyStates;

// A key axis with the classic smoothing: the value moves towards the keys' direction at
// `sensitivity` per second, falls back to 0 at `gravity` per second when no key is held, and jumps
// to 0 first when the direction reverses. A game controller's stick gives the value instead when
// it is deflected further than the keys.
class InputAxis {
 public:
  static constexpr double SENSITIVITY = 3;
  static constexpr double GRAVITY = 3;
  static constexpr double KEY_DEAD_ZONE = 0.001;
  static constexpr double STICK_DEAD_ZONE = 0.19;

  InputAxis(Key negative, Key positive, Key altNegative, Key altPositive);

  void update(const KeyStates& keys, float stick, double dt);
  float value() const;
  // The keys' direction (-1, 0 or 1) with no smoothing, or the stick's when it is further out.
  float raw() const;

 private:
  float larger(double keys) const;

  Key negative_, positive_, altNegative_, altPositive_;
  double smoothed_ = 0;
  double keys_ = 0;
  double stick_ = 0;
};

}  // namespace zapt
