/*
 * Checks what keys, buttons and touches look like from one frame to the next. Events enter either
 * directly through events() or from a JSON script that names their frames, and Input shows them
 * after the following tick. Down, up, Began and Ended states last a single frame, so the tests
 * step frame by frame and read between ticks.
 */
#include <gtest/gtest.h>

#include "InputTestBase.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"

namespace zapt {
namespace {

struct KeyFrame {
  int frame;
  bool held, down, up;
};

class InputTest : public testing::InputTest {
 protected:
  // Runs to each listed frame in turn and checks the key as that frame sees it.
  void expectKeyFrames(Key key, std::initializer_list<KeyFrame> frames) {
    // Counts ticks from this call, so it matches script frames only when no tick has run before.
    // The listed frames must ascend; frames skipped between them are run but not checked.
    int frame = 0;
    for (const KeyFrame& f : frames) {
      tick(f.frame - frame);
      frame = f.frame;
      EXPECT_EQ(Input::GetKey(key), f.held) << "frame " << f.frame;
      EXPECT_EQ(Input::GetKeyDown(key), f.down) << "frame " << f.frame;
      EXPECT_EQ(Input::GetKeyUp(key), f.up) << "frame " << f.frame;
    }
  }
};

TEST_F(InputTest, ScriptedKeyEdgesComeOnTheirFrames) {
  script(R"([{"frame": 2, "key": "Space", "down": true}, {"frame": 4, "key": "Space", "down": false}])");
  expectKeyFrames(Key::Space, {{1, false, false, false},
                               {2, true, true, false},
                               {3, true, false, false},
                               {4, false, false, true},
                               {5, false, false, false}});
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameStillShowBothEdges) {
  script(R"([{"frame": 3, "key": "X", "down": true}, {"frame": 3, "key": "X", "down": false},
             {"frame": 3, "key": "X", "down": true}])");
  // One change per key is applied each frame and the rest wait: the press shows on frame 3, the
  // release on 4 and the second press on 5.
  expectKeyFrames(
      Key::X,
      {{3, true, true, false}, {4, false, false, true}, {5, true, true, false}, {6, true, false, false}});
}

TEST_F(InputTest, RepeatsOfAHeldKeyAreNotNewPresses) {
  events().keyDown(Key::Left);
  tick();
  events().keyDown(Key::Left);
  tick();
  EXPECT_TRUE(Input::GetKey(Key::Left));
  EXPECT_FALSE(Input::GetKeyDown(Key::Left));
}

TEST_F(InputTest, ClassicKeyNamesReadTheSameKeys) {
  events().keyDown(Key::Space);
  events().keyDown(Key::Alpha3);
  events().gamepadButton(0, true);
  events().gamepadButton(1, true);
  tick();
  EXPECT_TRUE(Input::GetKey("space"));
  EXPECT_TRUE(Input::GetKeyDown("3"));
  EXPECT_TRUE(Input::GetKey("joystick 1 button 0"));
  EXPECT_TRUE(Input::GetKey(Key::Joystick1Button0));
  // A known name whose key is up reads false; a name that is not known throws, and "Space" counts
  // as unknown because these names are lower case.
  EXPECT_FALSE(Input::GetKey("left"));
  EXPECT_THROW(Input::GetKey("Space"), std::invalid_argument);
  EXPECT_THROW(Input::GetKeyUp("no such key"), std::invalid_argument);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesWithPositionsFromTheBottomLeft) {
  Screen::setSize(1280, 720);
  // Script y runs down from the top, so 600 on a 720 high screen reads as 720 - 600 = 120. Frame 2
  // has no event and must read as Stationary.
  script(R"([{"frame": 1, "touch": 0, "down": true, "x": 640, "y": 600},
             {"frame": 3, "touch": 0, "x": 650, "y": 590},
             {"frame": 4, "touch": 0, "down": false, "x": 660, "y": 590}])");
  const struct {
    TouchPhase phase;
    glm::vec2 position, delta;
  } frames[] = {{TouchPhase::Began, {640, 120}, {0, 0}},
                {TouchPhase::Stationary, {640, 120}, {0, 0}},
                {TouchPhase::Moved, {650, 130}, {10, 10}},
                {TouchPhase::Ended, {660, 130}, {10, 0}}};
  for (const auto& f : frames) {
    tick();
    ASSERT_EQ(Input::touchCount(), 1);
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, f.phase);
    EXPECT_EQ(t.position, f.position);
    EXPECT_EQ(t.deltaPosition, f.delta);
  }
  // An ended touch is listed for one frame only, after which index 0 is out of range.
  tick();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATapBetweenTwoFramesBeginsOnOneAndEndsOnTheNext) {
  events().touchDown(2, 10, 700);
  events().touchUp(2, 10, 700);
  events().touchDown(5, 100, 100);
  tick();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // GetTouch takes a position in the list, not a finger number: finger 5 sits at index 1.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 5);
  tick();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, LosingTheFocusCancelsEveryTouch) {
  events().touchDown(0, 10, 10);
  tick();
  events().focus(false);
  tick();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  // The release arrives after the cancel has already ended the touch, and it must not bring up
  // another Ended phase.
  events().touchUp(0, 10, 10);
  tick();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace zapt
