/*
 * Checks how an Animator runs its state machine: which state it is in, when transitions are taken,
 * how time maps to frames, and what reaches the SpriteRenderer. Setting a parameter changes no
 * state by itself; the next tick() weighs the transitions, so tests set, tick and then look. Most
 * play the "anim/ball" controller, whose idle state is a one-second loop of four frames, and the
 * timings are counted in frames at 60 Hz. Rebinding, reactivating and copying are each expected to
 * lead back to the default state.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/LogCapture.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

class AnimatorTest : public testing::EngineTest {
 protected:
  // The animator is in its default state as soon as the controller is set, so a test can read it
  // before the first tick.
  Animator& ball() {
    Animator& animator = make("Ball").AddComponent<Animator>();
    animator.setController(Resources::Load<AnimatorController>("anim/ball"));
    return animator;
  }
  static std::string state(const Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
  Animator& animator = ball();
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("idle"));
  EXPECT_TRUE(info.IsName("Base Layer.idle"));
  EXPECT_FALSE(info.IsName("triste"));
  // "idle" and "triste" each name both a state and a bool parameter; here the parameters are read,
  // and "idle" starts out true.
  EXPECT_TRUE(animator.GetBool("idle"));
  EXPECT_FALSE(animator.GetBool("triste"));
  EXPECT_EQ(animator.currentSpriteName(), "ball_idle_0");
}

TEST_F(AnimatorTest, ABoolTakesTheTransitionOnTheNextAdvanceAndBack) {
  Animator& animator = ball();
  tick();
  animator.SetBool("triste", true);
  EXPECT_EQ(state(animator), "idle");
  tick();
  EXPECT_EQ(state(animator), "triste");
  // The frame that takes a transition only enters the new state; its time starts to run on the
  // following tick.
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  animator.SetBool("triste", false);
  tick();
  EXPECT_EQ(state(animator), "idle");
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndIsConsumed) {
  Animator& animator = ball();
  animator.SetTrigger("golpe");
  tick();
  EXPECT_EQ(state(animator), "hit");
  // "hit" plays for 15 frames, so 20 ticks leave a few to spare in idle. A trigger that was still
  // set would have led back into "hit" by then.
  tick(20);
  EXPECT_EQ(state(animator), "idle");
}

TEST_F(AnimatorTest, AResetTriggerNeverFires) {
  Animator& animator = ball();
  animator.SetTrigger("golpe");
  animator.ResetTrigger("golpe");
  tick(3);
  EXPECT_EQ(state(animator), "idle");
}

TEST_F(AnimatorTest, ExitTimeOneLeavesWhenTheStateHasPlayedOnce) {
  Animator& animator = ball();
  animator.SetTrigger("golpe");
  tick();
  // "hit": two frames at 4 per second and speed 2 is a quarter of a second, 15 frames at 60 Hz.
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.25f);
  // 14 of the 15 frames are 0.93 of the state, still inside it and on the second of its two
  // frames; the tick after that reaches 1 and leaves.
  tick(14);
  EXPECT_EQ(state(animator), "hit");
  EXPECT_EQ(animator.currentSpriteName(), "ball_hit_1");
  tick();
  EXPECT_EQ(state(animator), "idle");
}

TEST_F(AnimatorTest, ExitTimeBelowOneInALoopComesRoundEachLoop) {
  Animator& animator = ball();
  // Frame 40 is at 0.67 of the loop. The exit time 0.5 went by at frame 30 while the bool still
  // held the transition back.
  tick(40);
  animator.SetBool("idle", false);  // after the first pass of 0.5, so the next chance is at 1.5
  // 40 + 49 = 89 frames, one short of the 90 that make 1.5 loops.
  tick(49);
  EXPECT_EQ(state(animator), "idle");
  tick();
  EXPECT_EQ(state(animator), "spin");
}

TEST_F(AnimatorTest, NormalizedTimeAndFramesFollowTheClock) {
  struct Case {
    int frames;
    float normalizedTime;
    const char* sprite;
  };
  // Each sprite lasts 15 ticks, and a tick landing right on a boundary shows the new one. At 60
  // the sprite wraps to the first, but normalizedTime goes on counting past 1.
  const Case cases[] = {{1, 1 / 60.0f, "ball_idle_0"}, {15, 0.25f, "ball_idle_1"},
                        {30, 0.5f, "ball_idle_2"},     {59, 59 / 60.0f, "ball_idle_3"},
                        {60, 1.0f, "ball_idle_0"},     {90, 1.5f, "ball_idle_2"}};
  for (const Case& c : cases) {
    // A fresh ball for each case, so its frame count starts from zero.
    Animator& animator = ball();
    tick(c.frames);
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_NEAR(info.normalizedTime, c.normalizedTime, 1e-5) << c.frames;
    EXPECT_EQ(animator.currentSpriteName(), c.sprite) << c.frames;
    Destroy(&animator.gameObject());
    tick();
  }
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsItsLastFrameAsTimeGoesOn) {
  Animator& animator = ball();
  animator.SetBool("triste", true);
  tick();
  // The tick before this one entered the state and used up none of its time. The clock runs on to
  // 1.5 although the picture stays at the last frame.
  tick(45);  // 0.75 s into a state of 0.5 s
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_FALSE(info.loop);
  EXPECT_NEAR(info.normalizedTime, 1.5, 1e-5);
  EXPECT_EQ(animator.currentSpriteName(), "ball_sad_1");
}

TEST_F(AnimatorTest, SpeedAndTimeScaleScaleTheAdvance) {
  Animator& fast = ball();
  fast.speed = 2;
  Animator& held = ball();
  held.speed = 0;
  // A quarter of a second at speed 2 is half of the one-second idle loop; at speed 0 nothing
  // moves.
  tick(15);
  EXPECT_NEAR(fast.normalizedTime(), 0.5, 1e-5);
  EXPECT_EQ(held.normalizedTime(), 0);
  // With the time scale at 0 ticks pass no game time, so even the animator at double speed stays
  // where it was.
  Time::setTimeScale(0);
  tick(15);
  EXPECT_NEAR(fast.normalizedTime(), 0.5, 1e-5);
}

TEST_F(AnimatorTest, RebindGoesBackToTheDefaultStateAndParameters) {
  Animator& animator = ball();
  animator.SetBool("triste", true);
  animator.SetBool("idle", false);
  tick(5);
  // Left pending on purpose, with no tick before the rebind, to see whether it survives.
  animator.SetTrigger("golpe");
  animator.Rebind();
  EXPECT_EQ(state(animator), "idle");
  EXPECT_EQ(animator.normalizedTime(), 0);
  EXPECT_TRUE(animator.GetBool("idle"));
  EXPECT_FALSE(animator.GetBool("triste"));
  tick();
  EXPECT_EQ(state(animator), "idle");  // the trigger went with the rebind
}

TEST_F(AnimatorTest, ReactivatingTheObjectStartsAgainFromTheDefaultState) {
  Animator& animator = ball();
  animator.SetBool("triste", true);
  tick(2);
  animator.gameObject().SetActive(false);
  tick(2);
  animator.gameObject().SetActive(true);
  // The restart comes with the activation itself, before any tick, and clears the parameters too.
  EXPECT_EQ(state(animator), "idle");
  EXPECT_FALSE(animator.GetBool("triste"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedAndIgnored) {
  Animator& animator = ball();
  LogCapture log;
  animator.SetBool("nope", true);
  // "golpe" exists but is a trigger. Had the call set it, the ticks below would have moved the
  // state to "hit".
  animator.SetBool("golpe", true);
  EXPECT_FALSE(animator.GetBool("nope"));
  tick(2);
  EXPECT_TRUE(log.contains("Parameter 'nope' does not exist."));
  EXPECT_TRUE(log.contains("Parameter 'golpe' is not a bool."));
  EXPECT_EQ(state(animator), "idle");
}

TEST_F(AnimatorTest, WithoutAControllerThereIsNoStateAndNoSprite) {
  Animator& animator = make().AddComponent<Animator>();
  tick();
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.name, "");
  // An empty name matches nothing, not even the empty name of the missing state.
  EXPECT_FALSE(info.IsName(""));
  EXPECT_EQ(info.length, 0);
  EXPECT_EQ(animator.currentSpriteName(), "");
}

TEST_F(AnimatorTest, ACopyOfAPlayingObjectStartsFromTheDefaultState) {
  GameObject* original = Instantiate(*Resources::Load<GameObject>("anim/ball"));
  Animator& animator = *original->GetComponent<Animator>();
  animator.SetBool("triste", true);
  tick(3);
  ASSERT_EQ(state(animator), "triste");
  GameObject* copy = Instantiate(*original);
  // The copy shares the controller but not the state or the parameters its original was playing
  // with.
  EXPECT_EQ(state(*copy->GetComponent<Animator>()), "idle");
  EXPECT_EQ(copy->GetComponent<Animator>()->controller(), animator.controller());
}

TEST_F(AnimatorTest, TheRendererShowsTheCurrentFramesSprite) {
  GameObject& blinker = make("Blinker");
  SpriteRenderer& renderer = blinker.AddComponent<SpriteRenderer>();
  Animator& animator = blinker.AddComponent<Animator>();
  animator.setController(Resources::Load<AnimatorController>("anim/blinker"));
  tick();
  ASSERT_NE(renderer.sprite, nullptr);
  EXPECT_EQ(renderer.sprite->name(), "block");
  // Half a second further on, the controller has moved to its next frame.
  tick(30);
  ASSERT_NE(renderer.sprite, nullptr);
  EXPECT_EQ(renderer.sprite->name(), "dot");
  // A frame with no sprite of its name shows nothing, and says so.
  LogCapture log;
  // The first "lose" leads to the state "lost", whose frame names a sprite that does not exist;
  // the second leads on to "still", which has no frames.
  animator.SetTrigger("lose");
  tick();
  EXPECT_EQ(renderer.sprite, nullptr);
  EXPECT_TRUE(log.contains("Animator: no sprite no_such_sprite for state lost"));
  // A state without frames leaves the renderer alone.
  renderer.sprite = Resources::Load<Sprite>("dot");
  animator.SetTrigger("lose");
  // Several ticks, so a renderer that was written to on any of them would have lost the sprite set
  // by hand.
  tick(3);
  EXPECT_EQ(animator.stateName(), "still");
  EXPECT_EQ(renderer.sprite->name(), "dot");
}

}  // namespace
}  // namespace zapt
