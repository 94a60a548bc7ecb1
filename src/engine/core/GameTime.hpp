#pragma once

namespace zapt {

// How game times are compared. A game time or a duration is a sum of frame times and carries that
// sum's rounding: 120 frames of 1/60 s land a hair off 2 s. Two times closer than a microsecond, far
// below any frame, are the same instant, so a 2 s wait ends on the 120th frame and a "more than 0.3 s"
// interval passes on the 19th, never the 18th. Every timed rule, in the engine and in the game, compares
// through these; none compares raw sums.
struct GameTime {
  static constexpr double SAME_INSTANT = 1e-6;

  // a and b are the same instant.
  static constexpr bool same(double a, double b) { return a - b < SAME_INSTANT && b - a < SAME_INSTANT; }
  // a is strictly later than b: "more than".
  static constexpr bool after(double a, double b) { return a - b >= SAME_INSTANT; }
  // a is b or later: a wait for b is over at a.
  static constexpr bool reached(double a, double b) { return !before(a, b); }
  // a is strictly earlier than b: "less than".
  static constexpr bool before(double a, double b) { return b - a >= SAME_INSTANT; }
};

}  // namespace zapt
