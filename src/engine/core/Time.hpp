#pragma once
#include <cstdint>

namespace zapt {

class Clock;

// The game's view of time. time() is scaled game time since start and stays fixed during a frame;
// deltaTime() is the scaled frame time (the fixed step inside FixedUpdate).
class Time {
 public:
  static double time();
  static double deltaTime();
  static double fixedDeltaTime();
  static double unscaledTime();
  static double unscaledDeltaTime();
  static double timeScale();
  static void setTimeScale(double scale);
  static std::uint64_t frameCount();

  // The engine binds its clock; unbound, Time reads a clock that never moves.
  static void bind(Clock* clock);
  static Clock& clock();
};

}  // namespace zapt
