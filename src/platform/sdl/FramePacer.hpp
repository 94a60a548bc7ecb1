#pragma once
#include <chrono>

namespace zapt {

// Keeps the desktop loop at 60 frames a second. A late frame moves the schedule instead of being
// made up with a burst of short frames, and a stall (a dragged window, a debugger) reaches the
// game as one long frame of at most MAX_FRAME_TIME.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double RATE = 60.0;
  static constexpr double MAX_FRAME_TIME = 0.1;

  explicit FramePacer(Clock::time_point start = Clock::now());

  // Sleeps until the next frame is due; returns that frame's length in seconds.
  double waitForNextFrame();

  // The two halves of waitForNextFrame, for a clock of the caller's choosing.
  // When the next frame should begin, given that the current one finished at `now`.
  Clock::time_point nextStart(Clock::time_point now);
  // A frame begins at `now`: the real time since the previous one began, clamped.
  double beginFrame(Clock::time_point now);

 private:
  Clock::time_point due_;
  Clock::time_point lastBegin_;
  bool begun_ = false;
};

}  // namespace zapt
