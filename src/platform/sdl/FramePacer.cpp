/*
 * Schedules frames on a steady clock and measures the time between their starts.
 */
#include "platform/sdl/FramePacer.hpp"

#include <algorithm>
#include <thread>

namespace zapt {

namespace {
constexpr auto PERIOD = std::chrono::duration_cast<FramePacer::Clock::duration>(
    std::chrono::duration<double>(1.0 / FramePacer::RATE));
}  // namespace

FramePacer::FramePacer(Clock::time_point start) : due_(start), lastBegin_(start) {}

double FramePacer::waitForNextFrame() {
  std::this_thread::sleep_until(nextStart(Clock::now()));
  return beginFrame(Clock::now());
}

FramePacer::Clock::time_point FramePacer::nextStart(Clock::time_point now) {
  // With frames due every 16.7 ms from 0, finishing at 5 gives 16.7; finishing the next at 50
  // gives 50, then 66.7.
  due_ = std::max(due_ + PERIOD, now);
  return due_;
}

double FramePacer::beginFrame(Clock::time_point now) {
  const double elapsed = std::chrono::duration<double>(now - lastBegin_).count();
  lastBegin_ = now;
  // Only the construction time precedes the first frame, so it gets the nominal length.
  if (!begun_) {
    begun_ = true;
    return 1.0 / RATE;
  }
  return std::clamp(elapsed, 0.0, MAX_FRAME_TIME);
}

}  // namespace zapt
