#include "engine/core/Clock.hpp"

#include <algorithm>

namespace zapt {

namespace {
// Keeps 1/60 s frames against a 0.02 s step from losing a step to rounding.
constexpr double kStepSlack = 1e-9;
}  // namespace

void Clock::beginFrame(double realDt) {
  ++frameCount_;
  unscaledDeltaTime_ = realDt;
  unscaledTime_ += realDt;
  deltaTime_ = realDt * timeScale_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

bool Clock::takeFixedStep() {
  if (timeScale_ <= 0 || accumulator_ + kStepSlack < fixedDeltaTime_) return false;
  accumulator_ = std::max(0.0, accumulator_ - fixedDeltaTime_);
  return true;
}

void Clock::dropBacklog() { accumulator_ = std::min(accumulator_, fixedDeltaTime_); }

}  // namespace zapt
