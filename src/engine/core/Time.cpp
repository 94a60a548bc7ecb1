/*
 * Forwards each reading of game time, and changes of the time scale, to the one clock last bound.
 * That clock is not owned here, so it must outlive its binding.
 */
#include "engine/core/Time.hpp"

#include "engine/core/Clock.hpp"

namespace zapt {

namespace {
Clock* bound = nullptr;
}  // namespace

void Time::bind(Clock* clock) { bound = clock; }

Clock& Time::clock() {
  // Built on first use; a scale set while unbound stays on this clock.
  static Clock still;
  return bound ? *bound : still;
}

double Time::time() { return clock().time(); }
double Time::deltaTime() { return clock().deltaTime(); }
double Time::fixedDeltaTime() { return clock().fixedDeltaTime(); }
double Time::unscaledTime() { return clock().unscaledTime(); }
double Time::unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
double Time::timeScale() { return clock().timeScale(); }
void Time::setTimeScale(double scale) { clock().setTimeScale(scale); }
std::uint64_t Time::frameCount() { return clock().frameCount(); }

}  // namespace zapt
