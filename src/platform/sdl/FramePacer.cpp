#include "platform/sdl/FramePacer.hpp"

#include <algorithm>
#include <thread>

namespace zapt {

namespace {
constexpr auto kPeriod = std::chrono::duration_cast<FramePacer::Clock::duration>(
    std::chrono::duration<double>(1.0 / FramePacer::kRate));
}  // namespace

FramePacer::FramePacer(Clock::time_point start) : due_(start), lastBegin_(start) {}

double FramePacer::waitForNextFrame() {
  std::this_thread::sleep_until(nextStart(Clock::now()));
  return beginFrame(Clock::now());
}

FramePacer::Clock::time_point FramePacer::nextStart(Clock::time_point now) {
  due_ = std::max(due_ + kPeriod, now);
  return due_;
}

double FramePacer::beginFrame(Clock::time_point now) {
  const double elapsed = std::chrono::duration<double>(now - lastBegin_).count();
  lastBegin_ = now;
  if (!begun_) {
    begun_ = true;
    return 1.0 / kRate;
  }
  return std::clamp(elapsed, 0.0, kMaxFrameTime);
}

}  // namespace zapt
