/*
 * Checks the energy shield that covers a boss while it cannot be hurt. The shield finds the object
 * tagged "Jefe", reads tiempoInvulnerable from the boss component on it, follows it and bursts
 * half a second before that time is over. With no boss, or a tagged object without such a
 * component, it ends in its first frame. Shots with certain tags spark off it. For the core boss
 * its end also clears the invulnerable flag, while the other bosses clear theirs themselves.
 */
#include <glm/gtc/quaternion.hpp>

#include "BossScene.hpp"
#include "engine/content/Resources.hpp"
#include "game/bosses/EscudoCentral.hpp"
#include "game/bosses/JefeCentral.hpp"
#include "game/bosses/JefeFetido.hpp"
#include "game/bosses/JefePincho.hpp"
#include "game/bosses/Jefe_Bomba.hpp"

namespace zapt::testing {
namespace {

class EscudoCentralTest : public BossScene {
 protected:
  // A bomb boss hanging at (3, 4), and one of its shields.
  EscudoCentralTest() : boss_(&boss({3, 4})) {
    tick();
    // Fixes the shield's life at 3 - 0.5 = 2.5 s, whatever the template holds.
    boss_->GetComponent<Jefe_Bomba>()->tiempoInvulnerable = 3;
  }
  static GameObject& shield(glm::vec3 at = {3, 4, -10.82f}) {
    return *Instantiate(*Resources::Load<GameObject>("bosses/EscudoEnergia"), at, glm::quat(1, 0, 0, 0));
  }
  // Frames the shield lives, counting the one it was spawned in.
  int lifetime(GameObject& s) {
    // The reference turns false when the shield is destroyed, which a plain pointer would not
    // show. The count stops at 600 frames, so a shield that stays does not hang the test.
    Ref<GameObject> alive = &s;
    int frames = 0;
    while (alive && frames < 600) {
      tick();
      ++frames;
    }
    return frames;
  }

  Ref<GameObject> boss_;
};

struct LimitCase {
  float tiempoInvulnerable;
  int firstFrame;
  int lastFrame;
};

class EscudoCentralLimit : public EscudoCentralTest, public ::testing::WithParamInterface<LimitCase> {};

// A time of 1 leaves 0.5 s, or 30 frames. At 0.5 and 0 nothing is left, so the shield ends in the
// first frame it sees.
TEST_P(EscudoCentralLimit, EndsHalfASecondBeforeTheBossCanBeHurtAgain) {
  boss_->GetComponent<Jefe_Bomba>()->tiempoInvulnerable = GetParam().tiempoInvulnerable;
  const int frames = lifetime(shield());
  EXPECT_GE(frames, GetParam().firstFrame);
  EXPECT_LE(frames, GetParam().lastFrame);
}

// At 60 frames a second: 2.5 s ends in frame 150 or 151, depending on how the frame times add up.
INSTANTIATE_TEST_SUITE_P(Times, EscudoCentralLimit,
                         ::testing::Values(LimitCase{3, 150, 151}, LimitCase{1, 30, 31},
                                           LimitCase{0.5f, 1, 1}, LimitCase{0, 1, 1}));

TEST_F(EscudoCentralTest, ABossWithoutAnInvulnerabilityTimeEndsItAtOnce) {
  Destroy(boss_.get());
  GameObject& plain = make("Statue");
  plain.setTag("Jefe");
  // Lets the destroyed boss leave first, so that the statue is the one object with the tag when
  // the shield looks for it.
  tick();
  EXPECT_EQ(lifetime(shield()), 1);
}

TEST_F(EscudoCentralTest, WithNoBossToFollowTheShieldPops) {
  Destroy(boss_.get());
  tick();
  GameObject& s = shield({-2, 1, -10});
  EXPECT_EQ(lifetime(s), 1);
  const auto bursts = named("EscudoExplota(Clone)");
  ASSERT_EQ(bursts.size(), 1u);
  // With nothing to follow, the shield stays where it was spawned, and the burst appears there.
  EXPECT_EQ(bursts[0]->transform().position(), glm::vec3(-2, 1, -10));
}

TEST_F(EscudoCentralTest, FollowsTheBossInFrontOfItAndBurstsWhereItEnds) {
  GameObject& s = shield();
  tick();
  boss_->transform().setPosition({-5, 2, -11.82f});
  tick();
  // It takes x and y from the boss but keeps a depth of its own, -14, in front of the boss at
  // -11.82.
  EXPECT_EQ(s.transform().position(), glm::vec3(-5, 2, -14));
  lifetime(s);
  const auto bursts = named("EscudoExplota(Clone)");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->transform().position(), glm::vec3(-5, 2, -14));
}

TEST_F(EscudoCentralTest, EndingTheShieldLeavesTheBombBossInvulnerable) {
  auto& bomba = *boss_->GetComponent<Jefe_Bomba>();
  touch(*boss_);
  ASSERT_TRUE(bomba.invulnerable);
  const auto shields = named("EscudoEnergia(Clone)");
  // The boss spawned this shield itself when it was hit; a second one would make the lifetime
  // below meaningless.
  ASSERT_EQ(shields.size(), 1u);
  lifetime(*shields[0]);
  EXPECT_TRUE(bomba.invulnerable);
  // The boss has half a second, 30 frames, left after its shield. Forty frames leave room for
  // rounding.
  tick(40);
  EXPECT_FALSE(bomba.invulnerable);
}

class EscudoCentralDeflect : public EscudoCentralTest,
                             public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(EscudoCentralDeflect, BulletsAndBlastsSparkOffItOncePerContact) {
  const auto [tag, sparks] = GetParam();
  boss_->GetComponent<Jefe_Bomba>()->invulnerable = true;
  shield();
  tick();
  // Inside the bubble, clear of the boss.
  Ref<GameObject> s = &shot({3, 8.5f}, tag);
  tick(3);
  // A second shot at another place, also 4.5 units from the shield's centre, makes a second
  // contact. The first one stays inside for further frames and must not spark again, hence two
  // effects and not more.
  shot({-1.5f, 4}, tag);
  tick(3);
  const auto effects = named("EscudoRebote(Clone)");
  ASSERT_EQ(effects.size(), sparks ? 2u : 0u);
  // The spark appears over the middle of the shield, one unit in front of it, and not where the
  // shot touched.
  for (const GameObject* e : effects) EXPECT_EQ(e->transform().position(), glm::vec3(3, 4, -15));
  EXPECT_TRUE(s) << "the shot goes on";
}

INSTANTIATE_TEST_SUITE_P(Tags, EscudoCentralDeflect,
                         ::testing::Values(std::pair{"Flecha", true}, std::pair{"Escopeta", true},
                                           std::pair{"Gancho", false}, std::pair{"Helix", false},
                                           std::pair{"Pelota", false}));

TEST_F(EscudoCentralTest, AFlyingBulletSparksOffTheShieldOnItsWayToTheBoss) {
  boss_->transform().setPosition({3, 8, -11.82f});
  shield();
  // Spawned at height 4, the shield needs this frame to move up to the boss before the bullet is
  // fired.
  tick();
  Instantiate(*Resources::Load<GameObject>("balaPeque"), {3, -6, -11}, glm::quat(1, 0, 0, 0));
  for (int i = 0; i < 60 && named("EscudoRebote(Clone)").empty(); ++i) tick();
  EXPECT_EQ(named("EscudoRebote(Clone)").size(), 1u);
}

TEST_F(EscudoCentralTest, ReadsTheBombBossBeforeTheStinkBossWhenAnObjectCarriesBoth) {
  GameObject& both = make("Both");
  both.AddComponent<JefeFetido>().tiempoInvulnerable = 4;
  EXPECT_EQ(EscudoCentral::limitOf(both), 4) << "the stink boss alone";
  both.AddComponent<Jefe_Bomba>().tiempoInvulnerable = 1;
  // The stink boss was added first and has the longer time, so neither the order of adding nor the
  // larger value decides: the bomb boss is asked first.
  EXPECT_EQ(EscudoCentral::limitOf(both), 1);
}

// Together with the tests around it this fixes the whole order: core, bomb, stink, thorn.
TEST_F(EscudoCentralTest, ReadsTheStinkBossBeforeTheThornBossWhenAnObjectCarriesBoth) {
  GameObject& both = make("Both");
  both.AddComponent<JefePincho>().tiempoInvulnerable = 6;
  EXPECT_EQ(EscudoCentral::limitOf(both), 6) << "the thorn boss alone";
  both.AddComponent<JefeFetido>().tiempoInvulnerable = 4;
  EXPECT_EQ(EscudoCentral::limitOf(both), 4);
}

// The core boss alone leaves the end of its invulnerability to the shield.
class EscudoCentralOnTheCore : public EscudoCentralTest {
 protected:
  EscudoCentralOnTheCore() {
    // The shield looks for its boss by tag, so the bomb boss of the base fixture has to go, or it
    // might be found instead.
    Destroy(boss_.get());
    GameObject& both = make("Core");
    both.setTag("Jefe");
    bomba_ = &both.AddComponent<Jefe_Bomba>();
    central_ = &both.AddComponent<JefeCentral>();
    core_ = &both;
    tick();
    // Set after the frame above, so that the components' starts cannot replace them. The times lie
    // far apart, 100 and 3, so the result tells which component was read.
    bomba_->tiempoInvulnerable = 100;
    central_->tiempoInvulnerable = 3;
    bomba_->invulnerable = central_->invulnerable = true;
  }
  Ref<GameObject> core_;
  // Plain pointers into the object held by core_; they are good as long as that object lives.
  Jefe_Bomba* bomba_ = nullptr;
  JefeCentral* central_ = nullptr;
};

TEST_F(EscudoCentralOnTheCore, ReadsTheCoreBossBeforeTheOthers) {
  EXPECT_EQ(EscudoCentral::limitOf(*core_), 3);
  EXPECT_EQ(EscudoCentral::shieldedBossOn(*core_), central_);
}

// 150 frames of 1/60 s make 2.5 s, within rounding: not yet more than 2.5 s. The 151st does.
TEST_F(EscudoCentralOnTheCore, EndsInTheFirstFrameWhoseTimeExceedsTheLimitLessHalfASecond) {
  Ref<GameObject> s = &shield({0, 0, -14});
  tick(150);
  ASSERT_TRUE(s);
  EXPECT_TRUE(central_->invulnerable);
  tick();
  EXPECT_FALSE(s);
  EXPECT_FALSE(central_->invulnerable) << "the core boss can be hurt again";
  EXPECT_TRUE(bomba_->invulnerable) << "the others keep their own time";
}

}  // namespace
}  // namespace zapt::testing
