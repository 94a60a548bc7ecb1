/*
 * Checks the gauge that shows how much of a minion wave has been shot down. A minion weighs as
 * many hits as it takes to clear it and all its pieces, and setMax makes the present total the
 * full weight.
 */
#include "SiegeScene.hpp"
#include "engine/ui/Image.hpp"
#include "game/bosses/CargaCatapulta.hpp"

namespace zapt::testing {
namespace {

class CargaCatapultaTest : public SiegeScene {
 protected:
  CargaCatapultaTest() { CargaCatapulta::carga->SetActive(true); }
  static float shown() { return CargaCatapulta::carga->GetComponent<Image>()->fillAmount(); }
};

struct WeightCase {
  float size;
  float weight;
};

class MinionWeight : public CargaCatapultaTest, public ::testing::WithParamInterface<WeightCase> {};

// A size 1 minion splits into two of 0.7, which weigh 3 each: 1 + 2 * 3 = 7.
TEST_P(MinionWeight, IsTheHitsThatClearIt) {
  minionAt({0, 4}, GetParam().size);
  tick();
  EXPECT_EQ(CargaCatapulta::futureBalls(), GetParam().weight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinionWeight,
                         ::testing::Values(WeightCase{1, 7}, WeightCase{1.2f, 7}, WeightCase{0.7f, 3},
                                           WeightCase{0.5f, 3}, WeightCase{0.49f, 1}));

TEST_F(CargaCatapultaTest, ShowsNothingUntilAWaveIsWeighed) {
  minionAt({0, 4});
  tick(2);
  EXPECT_EQ(shown(), 0);
}

TEST_F(CargaCatapultaTest, FillsByTheShareOfTheWaveShotDown) {
  GameObject& first = minionAt({-8, 4});
  minionAt({2, 4});
  minionAt({12, 4});
  tick();
  CargaCatapulta::setMax = true;
  tick();
  EXPECT_FALSE(CargaCatapulta::setMax);
  EXPECT_EQ(shown(), 0);
  touch(first);
  // Three minions weigh 21. The hit turns one 7 into two 3s, so 20 are left and the gauge shows
  // 1/21.
  EXPECT_NEAR(shown(), 1 - 20.0f / 21, 1e-6);
  for (minion* m : minions()) Destroy(&m->gameObject());
  tick(2);
  EXPECT_EQ(shown(), 1);
}

}  // namespace
}  // namespace zapt::testing
