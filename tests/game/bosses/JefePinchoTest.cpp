/*
 * Checks JefePincho's two clocks and his end: an invulnerability that runs from his start and from
 * each hit, and a skill timer that begins at 5.5 s and loses a second with each hit. Unlike the
 * other boss fixtures, this one does not tick in its constructor, so a test can change
 * tiempoInvulnerable before the start and count frames from it. Tests that need hits go through
 * startQuick or startFighting first, because he enters shielded. The fifth hit stops both the
 * spawner and his skills and sends him gliding to the point where the death object replaces him.
 */
#include <glm/gtc/quaternion.hpp>
#include <sstream>

#include "BossScene.hpp"
#include "OneShots.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/services/LogCapture.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/bosses/EscudoCentral.hpp"
#include "game/bosses/JefePincho.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

constexpr const char* TEMPLATE = "bosses/Boss pincho";

// The thorn boss hanging at (6, 4), its start run. Its invulnerability is cut to a frame unless a
// test wants the content's own.
class JefePinchoTest : public BossScene {
 protected:
  JefePinchoTest() {
    engine().module<AudioModule>()->setBackend(&sounds_);
    // He stays unstarted until a test ticks, so that test's first tick is frame one of his clocks.
    target_ = &boss({6, 4}, TEMPLATE);
  }
  // Takes the recorder out of the module before the member itself goes.
  ~JefePinchoTest() override { engine().module<AudioModule>()->setBackend(nullptr); }

  GameObject& target() { return *target_; }
  JefePincho& pincho() { return *target_->GetComponent<JefePincho>(); }
  // Starts the fight with an invulnerability that lasts the first frame only.
  void startQuick() {
    // Below one frame of 1/60 s, so the invulnerability has run out by the second tick. It has to
    // be set before the first, which runs the start and begins the timing.
    pincho().tiempoInvulnerable = 0.01f;
    tick();
    tick();
    ASSERT_FALSE(pincho().invulnerable);
  }
  // Starts the fight with the content's invulnerability, and waits it out.
  void startFighting() {
    // The first tick inside runs the start, so the flag is looked at only after he has become
    // invulnerable.
    framesUntil([&] { return !pincho().invulnerable; });
  }
  // Frames until `done` holds, at most `most`; -1 if it never does.
  template <class F>
  int framesUntil(F done, int most = 1200) {
    // 1200 frames are 20 s, well above the longest wait here, the 5.5 s to the first skill. The
    // tick comes before the check, so the result is 1 at the least.
    for (int frames = 1; frames <= most; ++frames) {
      tick();
      if (done()) return frames;
    }
    return -1;
  }
  // A hurting shot, then frames until it can be hurt again.
  void hit(const char* tag = "Flecha") {
    touch(target(), tag);
    // Reads the boss after the hit, so it does not suit the killing one, after which he is on his
    // way to being replaced; tests use touch for that.
    framesUntil([&] { return !pincho().invulnerable; });
  }
  int framesToSkill() {
    return framesUntil([&] { return pincho().skillRunning(); });
  }
  int framesToSkillEnd() {
    // Only of use while a skill runs; otherwise it returns 1 at once.
    return framesUntil([&] { return !pincho().skillRunning(); });
  }
  int framesToVolley() {
    return framesUntil([] { return !named("Pinchos(Clone)").empty(); });
  }

  OneShots sounds_;
  Ref<GameObject> target_;
};

TEST_F(JefePinchoTest, EntersShieldedAndCannotBeHurtUntilItsInvulnerabilityHasPassed) {
  tick();
  EXPECT_EQ(Enemy::life, 5);
  EXPECT_EQ(Puntuacion::lifebar->GetComponent<Text>()->text, "5");
  EXPECT_TRUE(pincho().invulnerable);
  ASSERT_EQ(named("EscudoEnergia(Clone)").size(), 1u);
  Ref<GameObject> shield = named("EscudoEnergia(Clone)")[0];
  touch(target(), "Flecha");
  EXPECT_EQ(Enemy::life, 5) << "shielded";
  EXPECT_EQ(Puntuacion::pntos, 0);
  // Its 3 s, strictly more: the 181st frame of its life, the touch above took four of them.
  ASSERT_EQ(pincho().tiempoInvulnerable, 3);
  // 3 s are 180 frames and one more makes it strictly over, 181. The frame of the start and the
  // touch have already used 4, which leaves 177.
  EXPECT_EQ(framesUntil([&] { return !pincho().invulnerable; }), 181 - 4);
  EXPECT_FALSE(shield) << "the shield has ended half a second before";
  touch(target(), "Gancho");
  EXPECT_EQ(Enemy::life, 4);
}

TEST_F(JefePinchoTest, TheShieldReadsTheThornBossesTimeAndEndsHalfASecondEarly) {
  tick();
  EXPECT_EQ(EscudoCentral::shieldedBossOn(target()), &pincho());
  Ref<GameObject> shield = named("EscudoEnergia(Clone)")[0];
  // 2.5 s of its own from its first frame, the one after the boss's start.
  EXPECT_EQ(framesUntil([&] { return !shield; }), 151);
  // The reverse of the core boss, where the shield's end clears the flag.
  EXPECT_TRUE(pincho().invulnerable) << "the boss times its own invulnerability";
}

struct HitCase {
  const char* tag;
  bool hurts;
};

class JefePinchoShots : public JefePinchoTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(JefePinchoShots, BulletsHarpoonsAndBlastsHurtItTheHelixDoesNot) {
  // The content's 3 s are kept on purpose: after startQuick the 0.01 s would be over before the
  // invulnerability and the shield could be checked behind the hit.
  startFighting();
  touch(target(), GetParam().tag);
  if (!GetParam().hurts) {
    EXPECT_EQ(Enemy::life, 5);
    EXPECT_EQ(Puntuacion::pntos, 0);
    // A harmless shot must leave the skill timer alone too, not only the lives and the points.
    EXPECT_EQ(pincho().timeSkill(), JefePincho::TIME_SKILL);
    return;
  }
  EXPECT_EQ(Enemy::life, 4);
  EXPECT_EQ(Puntuacion::pntos, 80);
  EXPECT_EQ(Puntuacion::lifebar->GetComponent<Text>()->text, "4");
  EXPECT_FLOAT_EQ(Puntuacion::lifebar->GetComponentInChildren<Image>()->fillAmount(), 0.8f);
  // 5.5 less the one second this hit took off.
  EXPECT_EQ(pincho().timeSkill(), 4.5f);
  EXPECT_TRUE(pincho().invulnerable);
  EXPECT_EQ(named("EscudoEnergia(Clone)").size(), 1u) << "the shield comes back with the hit";
}

INSTANTIATE_TEST_SUITE_P(Tags, JefePinchoShots,
                         ::testing::Values(HitCase{"Flecha", true}, HitCase{"Gancho", true},
                                           HitCase{"Escopeta", true}, HitCase{"Helix", false},
                                           HitCase{"Pelota", false}),
                         [](const auto& p) { return std::string(p.param.tag); });

TEST_F(JefePinchoTest, ASkillFiresItsVolleyEightTenthsOfASecondInAndLastsASecond) {
  LogCapture log;
  // 5.5 s from its start, strictly more: its 331st frame.
  EXPECT_EQ(framesToSkill(), 331);
  EXPECT_TRUE(log.contains("5.5"));
  EXPECT_TRUE(named("Pinchos(Clone)").empty());
  const glm::vec3 at = target().transform().position();
  // 0.8 * 60 = 48, plus one.
  EXPECT_EQ(framesToVolley(), 49);
  const auto volleys = named("Pinchos(Clone)");
  ASSERT_EQ(volleys.size(), 1u);
  const float templateZ = Resources::Load<GameObject>("bosses/Pinchos")->transform().position().z;
  // The x and y were read 49 frames earlier and are compared exactly, so he has to keep still
  // during the skill; the depth is the template's own.
  EXPECT_EQ(volleys[0]->transform().position(), glm::vec3(at.x, at.y, templateZ));
  EXPECT_EQ(sounds_.played, std::vector<std::string>{"sfx/boss/thornSkill at 1.000000"});
  // The skill ends on the 61st frame from its start, of which 49 went by before the volley.
  EXPECT_EQ(framesToSkillEnd(), 61 - 49);
  EXPECT_EQ(named("Pinchos(Clone)").size(), 1u) << "one volley a skill";
}

TEST_F(JefePinchoTest, ASkillHoldsTheHeightBandsUntilItEnds) {
  ASSERT_GT(framesToSkill(), 0);
  const glm::vec3 at = target().transform().position();
  // This height would normally put him in the low band. The test moves him there during a skill to
  // show that the band is not worked out again until the skill is over.
  target().transform().setPosition({at.x, JefePincho::KILLER_BELOW - 1, at.z});
  tick();
  EXPECT_TRUE(pincho().highBand()) << "held while the skill runs";
  framesToSkillEnd();
  EXPECT_FALSE(pincho().highBand()) << "low once it has ended";
  // Going up past CALM_ABOVE brings the high band back, now that no skill holds it.
  target().transform().setPosition({at.x, JefePincho::CALM_ABOVE + 1, at.z});
  tick();
  EXPECT_TRUE(pincho().highBand());
}

struct TimerCase {
  int hits;
  float timeSkill;
  // From the end of one skill to the start of the next.
  int frames;
};

class JefePinchoTimer : public JefePinchoTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(JefePinchoTimer, EachHitBringsTheNextSkillASecondSooner) {
  startQuick();
  // Hits take frames, and a skill may start or end between them. That is why the first skill is
  // waited out below and the count begins at its end.
  for (int i = 0; i < GetParam().hits; ++i) hit();
  EXPECT_EQ(pincho().timeSkill(), GetParam().timeSkill);
  ASSERT_GT(framesToSkill(), 0);
  ASSERT_GT(framesToSkillEnd(), 0);
  // Opened only now, so the timer value logged by an earlier skill cannot satisfy the check.
  LogCapture log;
  EXPECT_EQ(framesToSkill(), GetParam().frames);
  std::ostringstream shown;
  // A stream prints 5.5 as "5.5", where std::to_string would give "5.500000" and not be found in
  // the log.
  shown << GetParam().timeSkill;
  EXPECT_TRUE(log.contains(shown.str())) << shown.str();
}

INSTANTIATE_TEST_SUITE_P(Hits, JefePinchoTimer,
                         ::testing::Values(TimerCase{0, 5.5f, 331}, TimerCase{1, 4.5f, 271},
                                           TimerCase{2, 3.5f, 211}, TimerCase{3, 2.5f, 151},
                                           TimerCase{4, 1.5f, 91}),
                         [](const auto& p) { return std::to_string(p.param.hits) + "Hits"; });

TEST_F(JefePinchoTest, FiveHitsOfEightyPointsEndTheFightAndItGlidesToItsDeathPoint) {
  startQuick();
  // Four hits of 80 give 320; the fifth is made with touch, as it leads to the glide and not to
  // another invulnerability.
  for (int i = 0; i < 4; ++i) hit(i % 2 ? "Escopeta" : "Flecha");
  EXPECT_EQ(Puntuacion::pntos, 320);
  touch(target(), "Gancho");
  EXPECT_EQ(Enemy::life, 0);
  EXPECT_EQ(Puntuacion::pntos, 400);
  EXPECT_TRUE(pincho().dying());
  EXPECT_FALSE(target().GetComponent<Rigidbody2D>());
  EXPECT_FALSE(target().GetComponent<CircleCollider2D>());
  EXPECT_FALSE(RandomGenerator::Instance->status);
  EXPECT_FALSE(Puntuacion::lifebar);

  // 0.2 a physics step on each axis, from (6, 4) to (-1.4, -2.3): 37 steps across.
  const glm::vec2 before = position(target());
  tick(30);  // 25 steps
  // 25 steps of 0.2 make 5 units, give or take the one step that may fall on either side of the
  // count.
  EXPECT_NEAR(before.x - position(target()).x, 25 * JefePincho::GLIDE_STEP, JefePincho::GLIDE_STEP + 1e-4f);
  EXPECT_NEAR(before.y - position(target()).y, 25 * JefePincho::GLIDE_STEP, JefePincho::GLIDE_STEP + 1e-4f);
  // The 37 steps take 0.74 s, about 45 frames, so he arrives some 15 frames from here.
  tickUntilGone(target_, 120);
  ASSERT_FALSE(target_) << "replaced by its death object on arrival";
  const auto deaths = named("MuerteFabrica(Clone)");
  ASSERT_EQ(deaths.size(), 1u);
  const glm::vec3 death = deaths[0]->transform().position();
  // He stops within a step of the point, and the death object takes its place from where he
  // stopped, 2 units higher.
  EXPECT_NEAR(death.x, JefePincho::DEATH_POINT.x, JefePincho::GLIDE_STEP);
  EXPECT_NEAR(death.y, JefePincho::DEATH_POINT.y + 2, JefePincho::GLIDE_STEP);
  EXPECT_EQ(death.z, -3);
}

TEST_F(JefePinchoTest, DyingItStartsNoSkillAndFiresNoVolley) {
  startQuick();
  Enemy::life = 1;
  // Killed on the very frame before its skill would start.
  framesUntil([&] { return pincho().timeSkillStart() > 5.45; });
  touch(target());
  ASSERT_TRUE(pincho().dying());
  const double clock = pincho().timeSkillStart();
  // Still on its way to the death point.
  tick(20);
  EXPECT_FALSE(pincho().skillRunning());
  // The clock is compared exactly, since dying has to stop it and not just keep the skill from
  // starting.
  EXPECT_EQ(pincho().timeSkillStart(), clock);
  EXPECT_TRUE(named("Pinchos(Clone)").empty());
}

struct LevelCase {
  int stored;
  int after;
};

class JefePinchoLevel : public JefePinchoTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(JefePinchoLevel, TheWinUnlocksStageFiveAndNeverLowersTheProgress) {
  // With 0 nothing is written, so that case covers a player with no stored progress at all.
  if (GetParam().stored > 0) Prefs::SetInt("Level", GetParam().stored);
  startQuick();
  Enemy::life = 1;
  touch(target());
  EXPECT_EQ(Prefs::GetInt("Level", 0), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Stored, JefePinchoLevel,
                         ::testing::Values(LevelCase{0, 5}, LevelCase{4, 5}, LevelCase{5, 5},
                                           LevelCase{6, 6}),
                         [](const auto& p) { return "From" + std::to_string(p.param.stored); });

}  // namespace
}  // namespace zapt::testing
