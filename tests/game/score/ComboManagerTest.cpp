/*
 * Tests hit chains from the bare counting up to the bonus, the label and the sound. ContinuosHit
 * decides from hit times whether a hit continues a chain; ComboManager feeds it game time, returns
 * the factor for the hit and shows a message that later clears. A test that needs an unchained
 * first hit must wait out the window, because an early hit chains with time zero. CombosScript is
 * checked apart, by the points it adds for a scale.
 */
#include <cmath>
#include <limits>

#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"
#include "game/bosses/OneShots.hpp"
#include "game/score/ComboManager.hpp"
#include "game/score/CombosScript.hpp"
#include "game/score/ContinuosHit.hpp"
#include "game/score/Puntuacion.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

struct ChainStep {
  float gap;  // seconds since the hit before
  bool chained;
  int count;
};

TEST(ContinuosHitTest, ChainsOnlyHitsStrictlyInsideTheWindow) {
  // The hits fall at 5, 6.99, 7.99, 9.99 and 10.49 s. The fourth comes a full 2 s after the third,
  // which is already outside, so the count restarts at 1 and the longest chain stays 3.
  const std::vector<ChainStep> steps{
      {5.0f, false, 1}, {1.99f, true, 2}, {1.0f, true, 3}, {2.0f, false, 1}, {0.5f, true, 2}};
  Combos::ContinuosHit chain(2);
  float t = 0;
  for (const ChainStep& step : steps) {
    t += step.gap;
    EXPECT_EQ(chain.evaluate(t), step.chained) << "after " << step.gap << " s";
    EXPECT_EQ(chain.ContinuosHitCounter(), step.count);
    EXPECT_EQ(chain.LastHitTime(), t);
  }
  EXPECT_EQ(chain.MaxContinuosHit(), 3);
  EXPECT_EQ(chain.message(), "Combo x2");
}

TEST(ContinuosHitTest, AHitWithinTheWindowOfTheRunsStartCountsAsChainedFromNothing) {
  Combos::ContinuosHit chain(2);
  // The last hit time starts at 0, so 1.5 s is inside the window, while the count rises from 0 to
  // 1.
  EXPECT_TRUE(chain.evaluate(1.5f));
  EXPECT_EQ(chain.message(), "Combo x1");
}

class ComboManagerTest : public EngineTest {
 protected:
  ComboManagerTest() {
    GameObject& o = make("Combo");
    label = &o.AddComponent<Text>();
    // Text that no chain produces, so an empty label later shows that it was cleared.
    label->text = "preset";
    manager = &o.AddComponent<ComboManager>();
  }
  // Runs frames until game time has reached `seconds`.
  void runUntil(double seconds) {
    while (Time::time() < seconds - 1e-9) tick();
  }
  Text* label;
  ComboManager* manager;
};

TEST_F(ComboManagerTest, AChainOfOneTwoThreeThenOneShowsTwoAndThreeAndClearsASecondAfterTheLast) {
  // Later than the 2 s window, so the first hit starts a chain. The hits fall at 2.5, 4 and 5.5 s
  // and the label must be gone by 6.55 s; the hit at 8 s comes 2.5 s after the last one and starts
  // afresh.
  const double t = 2.5;
  runUntil(t);
  EXPECT_EQ(ComboManager::checkCombos(), 1.0f);
  tick();
  EXPECT_EQ(label->text, "");
  runUntil(t + 1.5);
  EXPECT_EQ(ComboManager::checkCombos(), 1.5f);
  EXPECT_EQ(label->text, "Combo x2");
  runUntil(t + 3.0);
  EXPECT_EQ(ComboManager::checkCombos(), 1.5f);
  EXPECT_EQ(label->text, "Combo x3");
  runUntil(t + 3.95);
  EXPECT_EQ(label->text, "Combo x3");
  runUntil(t + 4.05);
  EXPECT_EQ(label->text, "");
  runUntil(t + 5.5);
  EXPECT_EQ(ComboManager::checkCombos(), 1.0f);
  tick();
  EXPECT_EQ(label->text, "");
}

struct FramesApart {
  int frames;
  bool chained;
};

// Hits counted in frames of 1/60 s from a first hit 2.5 s in: 120 frames is the window itself, which a
// chain must stay inside; the label goes on the first frame more than a second after a chained hit.
TEST_F(ComboManagerTest, TheWindowAndTheLabelAreCountedInWholeFrames) {
  const FramesApart cases[] = {{114, true}, {119, true}, {120, false}, {121, false}};
  for (const FramesApart& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames apart");
    // 150 frames are 2.5 s, longer than the window, so no case chains with the one before it.
    tick(150);
    ComboManager::checkCombos();
    tick(c.frames);
    EXPECT_EQ(ComboManager::checkCombos(), c.chained ? 1.5f : 1.0f);
  }
  // No time has passed since the loop's last hit, so this one chains and puts up the label that is
  // timed below.
  ComboManager::checkCombos();
  EXPECT_FALSE(label->text.empty());
  tick(60);
  EXPECT_FALSE(label->text.empty()) << "exactly a second after";
  tick();
  EXPECT_EQ(label->text, "");
}

TEST_F(ComboManagerTest, TheBonusIsTheManagersOwnFactor) {
  manager->bonusCH = 3;
  manager->intervalTimeCH = 10;
  tick();
  // Past the widened window of 10 s, so the first hit is not chained. The second comes 7 s later
  // and is, though a window of 2 s would have ended the chain.
  runUntil(11);
  ComboManager::checkCombos();
  runUntil(18);
  EXPECT_EQ(ComboManager::checkCombos(), 3.0f);
}

TEST_F(ComboManagerTest, StoppedTimeHoldsBothTheChainWindowAndTheLabel) {
  runUntil(3);
  ComboManager::checkCombos();
  runUntil(4);
  ComboManager::checkCombos();
  Time::setTimeScale(0);
  // At time scale 0 these 600 frames add no game time, so the gap since the last hit stays 0.
  tick(600);
  EXPECT_EQ(label->text, "Combo x2");
  EXPECT_EQ(ComboManager::checkCombos(), 1.5f);
  EXPECT_EQ(label->text, "Combo x3");
}

TEST_F(ComboManagerTest, WithoutAManagerAHitIsWorthOne) {
  Destroy(&manager->gameObject());
  tick();
  EXPECT_EQ(ComboManager::checkCombos(), 1.0f);
}

class CombosScriptTest : public EngineTest, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(CombosScriptTest, SmallerMinionsAreWorthMore) {
  const auto [scale, points] = GetParam();
  Puntuacion::pntos = 10;
  CombosScript::Hit(scale);
  EXPECT_EQ(Puntuacion::pntos, 10 + points);
  EXPECT_EQ(Puntuacion::isBlinking, points > 0);
}

// From 1 up a hit gives 1 point, from 0.5 to just under 1 it gives 3, and below 0.5 it gives 7.
// NaN fails every ordered comparison, so it fits no band and earns nothing.
INSTANTIATE_TEST_SUITE_P(Scales, CombosScriptTest,
                         ::testing::Values(std::pair{2.0f, 1}, std::pair{1.0f, 1}, std::pair{0.99f, 3},
                                           std::pair{0.5f, 3}, std::pair{0.49f, 7}, std::pair{0.0f, 7},
                                           std::pair{std::numeric_limits<float>::quiet_NaN(), 0}));

class ComboSoundTest : public GameTest {};

TEST_F(ComboSoundTest, EachStepOfAChainIsHeardWithItsMessage) {
  OneShots sounds;
  // Declared after sounds, so it is destroyed first and does not outlive the object it refers to.
  Listening on(engine(), sounds);
  GameObject& o = make("Combo");
  o.AddComponent<Text>();
  o.AddComponent<ComboManager>();
  tick(150);
  ComboManager::checkCombos();
  EXPECT_EQ(sounds.heard(ComboManager::COMBO_SOUND), 0) << "the first hit of a run is no step";
  tick(30);
  ComboManager::checkCombos();
  tick(30);
  ComboManager::checkCombos();
  // The hits come 0.5 s apart, so three hits make two steps.
  EXPECT_EQ(sounds.heard(ComboManager::COMBO_SOUND), 2);
}

}  // namespace
}  // namespace zapt::testing
