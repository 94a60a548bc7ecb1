/*
 * Advances real and scaled time and banks the scaled part for fixed steps: at a step of 0.02, a
 * 0.05 s frame gives two steps and leaves 0.01 banked.
 */
#include "engine/core/Clock.hpp"

#include <algorithm>

#include "engine/core/GameTime.hpp"

namespace zapt {

void Clock::beginFrame(double realDt) {
  ++frameCount_;
  unscaledDeltaTime_ = realDt;
  unscaledTime_ += realDt;
  deltaTime_ = realDt * timeScale_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

bool Clock::takeFixedStep() {
  if (timeScale_ <= 0 || GameTime::before(accumulator_, fixedDeltaTime_)) return false;
  accumulator_ = std::max(0.0, accumulator_ - fixedDeltaTime_);
  return true;
}

void Clock::dropBacklog() { accumulator_ = std::min(accumulator_, fixedDeltaTime_); }

}  // namespace zapt
