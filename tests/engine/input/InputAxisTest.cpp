/*
 * Checks how key presses and stick positions become the "Horizontal" axis value. Events are queued
 * first and take effect on the next tick. GetAxis then moves towards its target by 0.05 per 1/60 s
 * frame, which is 3 per second, while GetAxisRaw skips the smoothing.
 */
#include <gtest/gtest.h>

#include "InputTestBase.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputAxis.hpp"

namespace zapt {
namespace {

using InputAxisTest = testing::InputTest;

TEST_F(InputAxisTest, AHeldKeyReachesOneAfterAThirdOfASecond) {
  events().keyDown(Key::Right);
  const struct {
    int frame;
    float value;
  } table[] = {{1, 0.05f}, {2, 0.1f}, {10, 0.5f}, {19, 0.95f}, {20, 1.0f}, {21, 1.0f}, {40, 1.0f}};
  int frame = 0;
  for (const auto& row : table) {
    // Rows hold frame numbers counted from the key press, so only the difference from the previous
    // row is run.
    tick(row.frame - frame);
    frame = row.frame;
    EXPECT_NEAR(Input::GetAxis("Horizontal"), row.value, 1e-6) << "frame " << row.frame;
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  }
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputAxisTest, ReversingSnapsToZeroFirstAndReleasingFallsBackAtGravity) {
  events().keyDown(Key::Right);
  tick(20);
  events().keyUp(Key::Right);
  events().keyDown(Key::Left);
  tick();
  // The axis stood at 1. It drops to 0 and takes its first step to -0.05 in the same frame,
  // instead of sliding down through 0.95.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05, 1e-6);
  tick(4);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.25, 1e-6);
  events().keyUp(Key::Left);
  tick();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.2, 1e-6);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  tick(4);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputAxisTest, BothDirectionsHeldCancelOut) {
  events().keyDown(Key::Right);
  tick(10);
  events().keyDown(Key::A);
  tick();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  // Ten frames bring the axis to 0.5. With both directions held the target is 0, so one frame of
  // falling back gives 0.45.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.45, 1e-6);
}

TEST_F(InputAxisTest, SmoothingRunsInRealTimeEvenWhenTheGameIsPaused) {
  Time::setTimeScale(0);
  events().keyDown(Key::D);
  tick(10);
  // Ten unscaled frames still give 10 * 0.05, although game time stands still.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5, 1e-6);
}

TEST_F(InputAxisTest, TheStickWinsWhenItIsFurtherOutThanTheKeys) {
  const struct {
    float stick;
    int keyFrames;
    float value;
    float raw;
  } cases[] = {{0.6f, 2, 0.6f, 1.0f},     // the keys' 0.1 is smaller; raw keys say 1
               {0.6f, 20, 1.0f, 1.0f},    // the keys are further out
               {-0.3f, 0, -0.3f, -0.3f},  // the other way, no key
               {0.1f, 0, 0.0f, 0.0f}};    // inside the stick's dead zone
  for (const auto& c : cases) {
    events().gamepadStick(c.stick);
    if (c.keyFrames > 0) events().keyDown(Key::Right);
    // At least one frame must run, or the cases without a key would never see the stick.
    tick(std::max(1, c.keyFrames));
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.value, 1e-6) << c.stick << " " << c.keyFrames;
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), c.raw, 1e-6) << c.stick << " " << c.keyFrames;
    events().keyUp(Key::Right);
    events().gamepadStick(0);
    // A full axis needs 20 frames to fall to 0, so 30 keep one case from leaking into the next.
    tick(30);
  }
}

TEST_F(InputAxisTest, OnlyTheHorizontalAxisIsSetUp) {
  EXPECT_THROW(Input::GetAxis("Vertical"), std::invalid_argument);
  // Axis names are case-sensitive, and an unknown one throws instead of reading 0.
  EXPECT_THROW(Input::GetAxisRaw("horizontal"), std::invalid_argument);
}

}  // namespace
}  // namespace zapt
