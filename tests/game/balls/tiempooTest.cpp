/*
 * Checks the step counter's zero padding and that its label shows one more for 60 counted physics
 * steps.
 */
#include "game/balls/tiempoo.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class tiempooTest : public GameTest {};

TEST_F(tiempooTest, AtLeastTwoDigits) {
  EXPECT_EQ(tiempoo::twoDigits(0), "00");
  EXPECT_EQ(tiempoo::twoDigits(7), "07");
  EXPECT_EQ(tiempoo::twoDigits(123), "123");
}

TEST_F(tiempooTest, ShowsPhysicsStepsInSixtiesOnItsOwnLabel) {
  GameObject& o = make("Tiempo");
  Text& label = o.AddComponent<Text>();
  tiempoo& counter = o.AddComponent<tiempoo>();
  // 59 steps of 0.02 s, then one more.
  tick();
  while (counter.cont < 59) tick();
  EXPECT_EQ(label.text, "00");
  while (counter.cont < 60) tick();
  EXPECT_EQ(label.text, "01");
  // No label was handed to the counter, so it must have found the Text on its own object by
  // itself.
  EXPECT_EQ(counter.tiempo.get(), &label);
}

}  // namespace
}  // namespace zapt::testing
