#include <gtest/gtest.h>

#include "platform/sdl/FrameTimes.hpp"

namespace zapt {
namespace {

// The start is left out: a slow first frame counts neither for the median nor as a hitch.
TEST(FrameTimes, TheSummaryNamesTheMedianTheWorstFrameAndTheHitchesAfterTheStart) {
  FrameTimes times;
  times.add(0.5);
  for (int i = 0; i < 9; ++i) times.add(0.002);
  times.add(0.0045);
  times.add(0.003);
  EXPECT_EQ(
      times.summary(1),
      "Frame busy time after frame 1: median 2.00 ms, worst 4.50 ms (frame 11), 1 frames over twice the "
      "median");
}

TEST(FrameTimes, ARunNoLongerThanTheStartHasNothingToSay) {
  FrameTimes times;
  times.add(0.01);
  EXPECT_EQ(times.summary(1), "Frame busy time: no frames after frame 1");
}

}  // namespace
}  // namespace zapt
