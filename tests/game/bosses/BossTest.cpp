/*
 * Runs the same checks on three bosses: the life bar they enter with, what each hit takes and
 * scores, the tag that does not hurt them and the progress their death stores. The fixture spawns
 * the boss and plays a frame so that its start has run. Each hit then goes through hitAndRecover,
 * which touches the boss and waits until it can be hurt again. Life, score and life bar are
 * static, so they are read from the classes and not from the boss.
 */
#include <optional>

#include "BossScene.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/bosses/Boss.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

// What the bosses built on the kit do alike, told apart only by their numbers.
struct BossCase {
  const char* templatePath;
  int pointsPerHit;
  int unlocksLevel;
};

// GoogleTest finds this by its name and prints the template path for a failing case instead of the
// raw bytes of the struct.
void PrintTo(const BossCase& c, std::ostream* os) { *os << c.templatePath; }

class BossTest : public BossScene, public ::testing::WithParamInterface<BossCase> {
 protected:
  BossTest() {
    target_ = &boss({4, 6}, GetParam().templatePath);
    tick();
  }

  Boss& fighter() { return *target_->GetComponent<Boss>(); }
  static Text& label() { return *Puntuacion::lifebar->GetComponent<Text>(); }
  static float fill() { return Puntuacion::lifebar->GetComponentInChildren<Image>()->fillAmount(); }
  // A hit, then frames until the boss is back in the fight and can be hurt again.
  void hitAndRecover(const std::string& tag = "Flecha") {
    touch(*target_, tag);
    // Waits at most 900 frames, 15 s at 60 a second. The reference turns false when the boss is
    // destroyed, so it must be tested before ready() uses it.
    for (int i = 0; i < 900 && target_ && !ready(); ++i) tick();
  }
  // The flag alone is not enough: without its circle collider the boss cannot be touched, and the
  // next hit would be lost.
  bool ready() { return target_->GetComponent<CircleCollider2D>() && !fighter().invulnerable; }
  void kill() {
    for (int hit = 0; hit < 5 && target_ && Enemy::life > 0; ++hit) hitAndRecover();
    // The stink boss rises off the top before he is gone.
    tickUntilGone(target_, 120);
  }

  Ref<GameObject> target_;
};

TEST_P(BossTest, EntersWithFiveOnAYellowLifeBarAtFullFill) {
  EXPECT_EQ(Enemy::life, 5);
  ASSERT_TRUE(Puntuacion::lifebar);
  EXPECT_TRUE(Puntuacion::lifebar->activeSelf());
  EXPECT_EQ(Boss::puntuacion.get(), &label());
  EXPECT_EQ(label().text, "5");
  EXPECT_EQ(label().color, BossRules::YELLOW);
  EXPECT_EQ(fill(), 1);
  EXPECT_FALSE(fighter().invulnerable);
}

TEST_P(BossTest, FiveHitsCountTheLifeBarDownAndScoreTheirPointsEach) {
  for (int hit = 1; hit <= 4; ++hit) {
    hitAndRecover();
    EXPECT_EQ(Enemy::life, 5 - hit);
    EXPECT_EQ(label().text, std::to_string(5 - hit));
    // Each hit takes a fifth off the bar: after the third it stands at 1 - 0.6 = 0.4.
    EXPECT_NEAR(fill(), 1 - 0.2f * static_cast<float>(hit), 1e-6f);
    EXPECT_EQ(Puntuacion::pntos, GetParam().pointsPerHit * hit);
  }
  hitAndRecover();
  EXPECT_EQ(Enemy::life, 0);
  EXPECT_EQ(Puntuacion::pntos, 5 * GetParam().pointsPerHit);
  EXPECT_FALSE(Puntuacion::lifebar);
}

TEST_P(BossTest, TheHelixPassesOverHarmlessly) {
  touch(*target_, "Helix");
  EXPECT_EQ(Enemy::life, 5);
  EXPECT_EQ(Puntuacion::pntos, 0);
}

TEST_P(BossTest, TheDeathRaisesTheStoredProgressOnlyUpwards) {
  // Nothing stored, one level below and one above. For a boss that unlocks level 2 the stored
  // value ends as 2, 2 and 3.
  for (const std::optional<int> before :
       {std::optional<int>{}, std::optional<int>{GetParam().unlocksLevel - 1},
        std::optional<int>{GetParam().unlocksLevel + 1}}) {
    SCOPED_TRACE(before.value_or(-1));
    if (before) Prefs::SetInt("Level", *before);
    // The life is shared and static, so setting it to 1 makes the next hit the last one.
    Enemy::life = 1;
    hitAndRecover();
    EXPECT_EQ(Prefs::GetInt("Level", -1), std::max(before.value_or(0), GetParam().unlocksLevel));
    // The dead boss has to be gone before its successor enters, or two would share the one static
    // life.
    tickUntilGone(target_, 120);
    target_ = &boss({4, 6}, GetParam().templatePath);
    tick();
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossTest,
                         ::testing::Values(BossCase{"bosses/Boss bomba", 30, 2},
                                           BossCase{"bosses/Boss fetido", 50, 3},
                                           BossCase{"bosses/Boss central", 100, 6}));

}  // namespace
}  // namespace zapt::testing
