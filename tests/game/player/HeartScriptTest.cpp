/*
 * Checks that a change in the number of lives restarts the hearts' animation, and that the loss
 * sequence removes the top heart after its delay.
 */
#include "engine/anim/Animator.hpp"
#include "engine/content/Resources.hpp"
#include "game/player/HeartScript.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/player/perderVida.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class HeartScriptTest : public GameTest {};

TEST_F(HeartScriptTest, RestartsTheHeartsAnimationWhenALifeIsLostOrGained) {
  // A pulsing part of the hearts display, on the hearts' own animation.
  GameObject& display = make("Hearts");
  Animator& animator = display.AddComponent<Animator>();
  animator.setController(Resources::Load<AnimatorController>("anim/heart"));
  display.AddComponent<HeartScript>();
  tick();
  animator.SetBool("perder", true);
  tick(5);
  ASSERT_EQ(animator.stateName(), "perder");
  // The state holds by itself, so the return to idle below comes from the change in lives.
  tick(5);
  EXPECT_EQ(animator.stateName(), "perder");

  Vida_nueva::setVida(Vida_nueva::num_vidas + 1);
  tick();
  EXPECT_EQ(animator.stateName(), "idle");
  EXPECT_FALSE(animator.GetBool("perder"));
}

TEST_F(HeartScriptTest, PerderVidaClearsItsFlagEachFrameAndItsSequenceTakesTheTopHeartAfterThreeSeconds) {
  // The sequence takes the heart numbered by the current count, so the name is built from it.
  Ref<GameObject> top = &make(Vida_nueva::heartName(Vida_nueva::num_vidas));
  perderVida& clearer = make("Hearts").AddComponent<perderVida>();
  perderVida::perder = true;
  tick();
  EXPECT_FALSE(perderVida::perder);

  clearer.StartSequence(clearer.Example());
  // 170 frames are about 2.83 s and 185 about 3.08 s, on either side of the three seconds.
  tick(170);
  EXPECT_TRUE(top);
  tick(15);
  EXPECT_FALSE(top);
}

}  // namespace
}  // namespace zapt::testing
