#pragma once
#include <cstdint>

namespace zapt {

// The frame clock the engine advances; read through Time.
class Clock {
 public:
  // Starts a new frame of realDt seconds (scaled by the time scale into game time).
  void beginFrame(double realDt);
  // Takes one fixed step out of the accumulator; false when it holds less than a step.
  bool takeFixedStep();
  void setInFixedStep(bool inside) { inFixedStep_ = inside; }
  // Drops any backlog beyond one step, so a stall does not replay as a burst of steps.
  void dropBacklog();

  double time() const { return time_; }
  double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(double step) { fixedDeltaTime_ = step; }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::uint64_t frameCount() const { return frameCount_; }

 private:
  double time_ = 0;
  double deltaTime_ = 0;
  double unscaledTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double fixedDeltaTime_ = 0.02;
  double accumulator_ = 0;
  double timeScale_ = 1;
  bool inFixedStep_ = false;
  std::uint64_t frameCount_ = 0;
};

}  // namespace zapt
