/*
 * Checks how FramePacer schedules frame starts and measures frame times. Time points are passed
 * in, so the tests neither sleep nor depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.hpp"

namespace zapt {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

constexpr double FRAME = 1.0 / FramePacer::RATE;

double secondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

TEST(FramePacer, FramesOnTimeFollowTheSixtyHertzSchedule) {
  const Clock::time_point start{};
  FramePacer pacer(start);
  EXPECT_NEAR(secondsBetween(start, pacer.nextStart(start + milliseconds(3))), FRAME, 1e-6);
  // Still on time: 20 ms is past the first slot but before the second, so the answer stays on the
  // grid counted from the start.
  EXPECT_NEAR(secondsBetween(start, pacer.nextStart(start + milliseconds(20))), 2 * FRAME, 1e-6);
}

TEST(FramePacer, ALateFrameMovesTheScheduleInsteadOfRushingTheNextOnes) {
  const Clock::time_point start{};
  FramePacer pacer(start);
  const Clock::time_point late = start + milliseconds(50);
  // At 50 ms the first slot is long gone, so the frame starts at once and the next slot is counted
  // from there.
  EXPECT_EQ(pacer.nextStart(late), late);
  EXPECT_NEAR(secondsBetween(late, pacer.nextStart(late + milliseconds(1))), FRAME, 1e-6);
}

TEST(FramePacer, FrameTimesAreTheRealGapsClampedAgainstStalls) {
  const Clock::time_point start{};
  FramePacer pacer(start);
  EXPECT_DOUBLE_EQ(pacer.beginFrame(start + milliseconds(500)), FRAME) << "the first frame is a whole frame";
  EXPECT_NEAR(pacer.beginFrame(start + milliseconds(520)), 0.020, 1e-9);
  EXPECT_DOUBLE_EQ(pacer.beginFrame(start + milliseconds(3520)), FramePacer::MAX_FRAME_TIME);
}

}  // namespace
}  // namespace zapt
