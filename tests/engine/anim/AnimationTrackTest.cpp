/*
 * Checks animation tracks at three levels: the value a track gives at a time, the length and clock
 * of a state made of tracks, and the properties an Animator writes to objects as it plays. Most
 * tests feed JSON text through ControllerReader, so reading is exercised together with playing.
 * Time moves by tick(), 60 frames to the second, which makes each expected value a matter of
 * counting frames. The last test turns to documents the reader must refuse.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/anim/ControllerReader.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/content/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

// A board that drops in over half a second and then sways; its child glows in.
constexpr const char* BOARD = R"({
  "parameters": [{"name": "sway", "type": "bool"}],
  "states": [
    {"name": "drop", "loop": false, "tracks": [
      {"property": "position.y", "keys": [[0, 100], [0.5, 0]]},
      {"property": "scale", "keys": [[0.25, 0.5], [0.5, 1]]},
      {"path": "Glow", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}]},
    {"name": "sway", "tracks": [{"property": "rotation", "keys": [[0, -10], [1, 10], [2, -10]]}]}
  ],
  "transitions": [{"from": "drop", "to": "sway", "conditions": [{"parameter": "sway", "is": true}]}]
})";

class AnimationTrackTest : public testing::EngineTest {
 protected:
  // Parses the text and reads it under a made-up file name. The caller owns the result, while
  // setController gets a bare pointer, so the tests keep the controller in a local for as long as
  // they tick.
  std::unique_ptr<AnimatorController> controller(const char* text) {
    return ControllerReader(Resources::current(), "board.controller.json").read(Json::parse(text));
  }
};

TEST_F(AnimationTrackTest, KeysBlendLinearlyAndHoldBeyondTheEnds) {
  AnimationTrack track;
  track.keys = {{0.5, 2}, {1.5, 4}, {2, 0}};
  struct Case {
    double seconds;
    float value;
  };
  // 1 s is halfway from 2 to 4 and gives 3; 1.75 s is halfway from 4 to 0 and gives 2. Times 0 and
  // 9 lie outside the keys and take the first and last value.
  for (const Case c :
       {Case{0, 2}, Case{0.5, 2}, Case{1, 3}, Case{1.5, 4}, Case{1.75, 2}, Case{2, 0}, Case{9, 0}}) {
    EXPECT_FLOAT_EQ(track.valueAt(c.seconds), c.value) << "at " << c.seconds << " s";
  }
}

TEST_F(AnimationTrackTest, AStateOfTracksAloneLastsUntilItsLastKey) {
  const auto board = controller(BOARD);
  EXPECT_DOUBLE_EQ(board->states[0].length(), 0.5);
  EXPECT_DOUBLE_EQ(board->states[1].length(), 2);
  // Held at the end when it does not loop, wrapped when it does.
  EXPECT_DOUBLE_EQ(board->states[0].secondsAt(3), 0.5);
  // The argument counts passes through the state, not seconds: 1.25 passes of a 2 s loop are 2.5
  // s, which wraps to 0.5 s.
  EXPECT_DOUBLE_EQ(board->states[1].secondsAt(1.25), 0.5);
}

TEST_F(AnimationTrackTest, TheAnimatorMovesScalesRotatesAndFadesAsItPlays) {
  const auto board = controller(BOARD);
  GameObject& root = make("Board");
  GameObject& glow = make("Glow");
  glow.transform().SetParent(&root.transform());
  Image& glowImage = glow.AddComponent<Image>();
  Animator& animator = root.AddComponent<Animator>();
  animator.setController(board.get());

  // Halfway through the drop y is 50 and the glow's alpha 0.5. The scale track has its first key
  // at just this time, so it gives that key's 0.5.
  tick(15);  // a quarter of a second
  EXPECT_NEAR(root.transform().localPosition().y, 50, 1e-3);
  EXPECT_NEAR(root.transform().localScale().x, 0.5, 1e-4);
  EXPECT_NEAR(glowImage.color.a, 0.5, 1e-4);
  // Now 0.75 s in, past the last keys at 0.5 s, so the end values hold.
  tick(30);
  EXPECT_NEAR(root.transform().localPosition().y, 0, 1e-4);
  EXPECT_NEAR(root.transform().localScale().y, 1, 1e-4);
  EXPECT_FLOAT_EQ(glowImage.color.a, 1);

  animator.SetBool("sway", true);
  // Euler angles read back from 0 to 360, so the first key's -10 shows as 350.
  tick();  // enters the sway at its first key
  EXPECT_NEAR(root.transform().localEulerAngles().z, 350, 1e-3);
  tick(60);
  EXPECT_NEAR(root.transform().localEulerAngles().z, 10, 1e-2);
  tick(120);  // one whole loop later, the same again
  EXPECT_NEAR(root.transform().localEulerAngles().z, 10, 1e-2);
  // What the sway does not animate stays where the drop left it.
  EXPECT_NEAR(root.transform().localPosition().y, 0, 1e-4);
}

TEST_F(AnimationTrackTest, APathThatNamesNothingIsLeftAlone) {
  // The track with the missing path comes first, so the second one working shows that the rest
  // still play. Its two keys are equal, which makes the expected alpha the same at any time.
  const auto board = controller(R"({"states": [{"name": "a", "tracks": [
    {"path": "Missing", "property": "alpha", "keys": [[0, 0], [1, 1]]},
    {"property": "alpha", "keys": [[0, 0.25], [1, 0.25]]}]}]})");
  GameObject& root = make("Sprite");
  SpriteRenderer& renderer = root.AddComponent<SpriteRenderer>();
  root.AddComponent<Animator>().setController(board.get());
  tick(10);
  EXPECT_FLOAT_EQ(renderer.color.a, 0.25);
}

TEST_F(AnimationTrackTest, FramesGoToAUIImageWhenThereIsNoSpriteRenderer) {
  GameObject& puff = make("Puff");
  Image& image = puff.AddComponent<Image>();
  // The object has no SpriteRenderer, so the controller's first frame can only show in the Image.
  puff.AddComponent<Animator>().setController(Resources::Load<AnimatorController>("anim/blinker"));
  tick();
  ASSERT_NE(image.sprite, nullptr);
  EXPECT_EQ(image.sprite->name(), "block");
}

TEST_F(AnimationTrackTest, FaultsInATrackNameTheStateTheTrackAndTheProblem) {
  struct Case {
    const char* track;
    const char* message;
  };
  // Each message is a fragment to be found in the full error text. Equal key times count as not
  // rising, and a key must be a pair: neither three numbers nor a bare number will do.
  const Case cases[] = {
      {R"({"property": "colour", "keys": [[0, 1]]})", "states/a/tracks/0: property: expected \"position.x\""},
      {R"({"property": "alpha"})", "keys: a track needs at least one key"},
      {R"({"property": "alpha", "keys": [[0, 1], [0, 2]]})", "keys: key times must rise"},
      {R"({"property": "alpha", "keys": [[-1, 1]]})", "a key's time is 0 or more"},
      {R"({"property": "alpha", "keys": [[0, 1, 2]]})", "expected [seconds, value]"},
      {R"({"property": "alpha", "keys": [0, 1]})", "expected [seconds, value]"},
      {R"({"path": 3, "property": "alpha", "keys": [[0, 1]]})", "path: expected an object path"},
      {R"({"property": "alpha", "keys": [[0, 1]], "ease": "in"})", "ease: unknown key"},
  };
  for (const Case& c : cases) {
    const std::string doc = std::string(R"({"states": [{"name": "a", "tracks": [)") + c.track + "]}]}";
    // Stays as it is when the reader accepts the document, so the check below fails with a
    // readable reason.
    std::string error = "no error";
    try {
      controller(doc.c_str());
    } catch (const ContentError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(c.message), std::string::npos) << c.track << "\n  gave: " << error;
  }
}

}  // namespace
}  // namespace zapt
