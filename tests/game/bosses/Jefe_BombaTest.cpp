/*
 * Drives Jefe_Bomba frame by frame inside the BossScene fixture and checks what shots, touches and
 * height do to it and to the game around it. A test brings a tagged object onto the boss with
 * touch() or shot(), lets frames pass with tick(), then reads the outcome from shared static state
 * (Enemy::life, the score, the life bar), from the Animator's bools and from clones found by name.
 * A hit starts a spell of invulnerability in which further hits are refused, so tests that need
 * several go through hitAndRecover(), which waits it out. The parameterized suites reuse the same
 * fixture.
 */
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "BossScene.hpp"
#include "OneShots.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/content/Project.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/bosses/Jefe_Bomba.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

class Jefe_BombaTest : public BossScene {
 protected:
  // The recording backend is in place before the boss is made, so a sound from its first frame
  // would be written down too. The closing tick gives the boss a frame before the test body runs.
  Jefe_BombaTest() {
    engine().module<AudioModule>()->setBackend(&sounds_);
    target_ = &boss();
    tick();
  }
  // sounds_ is destroyed before the base class is torn down, so the engine has to let go of it
  // here or it would keep a dangling pointer.
  ~Jefe_BombaTest() override { engine().module<AudioModule>()->setBackend(nullptr); }

  GameObject& target() { return *target_; }
  Jefe_Bomba& bomba() { return *target_->GetComponent<Jefe_Bomba>(); }
  // Needs a living life bar. The fifth hit takes the bar away, so tests of the last hit check
  // Puntuacion::lifebar itself or read it through LifeBarProbe.
  static Text& label() { return *Puntuacion::lifebar->GetComponent<Text>(); }
  static float fill() { return Puntuacion::lifebar->GetComponentInChildren<Image>()->fillAmount(); }
  // A hit, then frames until the boss can be hurt again.
  void hitAndRecover(const std::string& tag = "Flecha") {
    touch(target(), tag);
    // target_ is tested before bomba() because the killing hit destroys the boss and bomba() would
    // then dereference nothing. The cap of 300 frames, five seconds at 60 a second, keeps a boss
    // that stays invulnerable from hanging the run.
    for (int i = 0; i < 300 && target_ && bomba().invulnerable; ++i) tick();
  }
  void kill() {
    for (int i = 0; i < Jefe_Bomba::LIFE; ++i) hitAndRecover();
  }
  bool getBool(const char* parameter) { return target().GetComponent<Animator>()->GetBool(parameter); }

  OneShots sounds_;
  // A Ref turns false once its object is destroyed, which is how the tests see the death. target()
  // and bomba() don't check it.
  Ref<GameObject> target_;
};

TEST_F(Jefe_BombaTest, EntersWithFiveOnAYellowLifeBarAtFullFill) {
  EXPECT_EQ(Enemy::life, 5);
  ASSERT_TRUE(Puntuacion::lifebar);
  EXPECT_TRUE(Puntuacion::lifebar->activeSelf());
  // The boss holds the very Text that label() finds, not a second one elsewhere on the canvas.
  EXPECT_EQ(Jefe_Bomba::puntuacion.get(), &label());
  EXPECT_EQ(label().text, "5");
  EXPECT_EQ(label().color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(fill(), 1);
  EXPECT_FALSE(bomba().invulnerable);
  EXPECT_TRUE(getBool("idle"));
}

TEST_F(Jefe_BombaTest, FiveAcceptedHitsCountTheLifeBarDownAndScoreThirtyEach) {
  // The third hit, for example, leaves life 2, text "2", fill 0.4 and 90 points. The fifth stands
  // outside the loop because label() and fill() have no bar to read after it.
  for (int hit = 1; hit <= 4; ++hit) {
    hitAndRecover();
    EXPECT_EQ(Enemy::life, 5 - hit);
    EXPECT_EQ(label().text, std::to_string(5 - hit));
    EXPECT_NEAR(fill(), 1 - 0.2f * static_cast<float>(hit), 1e-6f);
    EXPECT_EQ(Puntuacion::pntos, 30 * hit);
  }
  hitAndRecover();
  EXPECT_EQ(Enemy::life, 0);
  EXPECT_EQ(Puntuacion::pntos, 150);
  EXPECT_FALSE(target_);
  EXPECT_FALSE(Puntuacion::lifebar);
}

// Reads the life bar late in every frame, after the hits and before the frame's destroys.
class LifeBarProbe : public Component {
 public:
  std::string text;
  // No bar shows -1, so a probe that read nothing fails the test instead of passing for an empty
  // bar.
  float fill = -1;
  void LateUpdate() override {
    // Once the bar is gone the last values read stay in place, and those are what the test looks
    // at.
    if (!Puntuacion::lifebar) return;
    text = Puntuacion::lifebar->GetComponent<Text>()->text;
    fill = Puntuacion::lifebar->GetComponentInChildren<Image>()->fillAmount();
  }
};

TEST_F(Jefe_BombaTest, TheFifthHitShowsZeroOnAnEmptyBarForItsLastFrame) {
  // The probe is there before the hits, so it also reads the frame in which the last one lands.
  auto& probe = make("Probe").AddComponent<LifeBarProbe>();
  for (int hit = 1; hit <= 4; ++hit) hitAndRecover();
  hitAndRecover();
  EXPECT_EQ(probe.text, "0");
  EXPECT_NEAR(probe.fill, 0, 1e-6f);
}

class Jefe_BombaShots : public Jefe_BombaTest,
                        public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// A refused tag must leave life at 5, the score at 0 and the boss open to the next shot. Helix is
// refused here although it does hit minions.
TEST_P(Jefe_BombaShots, OnlyBulletsHarpoonsAndShotgunBlastsHurt) {
  const auto [tag, hurts] = GetParam();
  touch(target(), tag);
  EXPECT_EQ(Enemy::life, hurts ? 4 : 5);
  EXPECT_EQ(Puntuacion::pntos, hurts ? 30 : 0);
  EXPECT_EQ(bomba().invulnerable, hurts);
}

INSTANTIATE_TEST_SUITE_P(Tags, Jefe_BombaShots,
                         ::testing::Values(std::pair{"Flecha", true}, std::pair{"Gancho", true},
                                           std::pair{"Escopeta", true}, std::pair{"Helix", false},
                                           std::pair{"Pelota", false}, std::pair{"Player", false},
                                           std::pair{"Item", false}));

TEST_F(Jefe_BombaTest, WhileInvulnerableAShotIsIgnoredCompletely) {
  touch(target());
  ASSERT_EQ(sounds_.played, std::vector<std::string>{"sfx/boss/bombHit at 1.000000"});
  // This second shot comes while the first hit's invulnerability still runs, so the values below
  // are those of a single hit: 5 - 1 = 4 lives, 30 points, fill 0.8.
  touch(target(), "Escopeta");
  EXPECT_EQ(Enemy::life, 4);
  EXPECT_EQ(Puntuacion::pntos, 30);
  EXPECT_EQ(label().text, "4");
  EXPECT_NEAR(fill(), 0.8f, 1e-6f);
  EXPECT_EQ(sounds_.played.size(), 1u) << "no sound either";
}

TEST_F(Jefe_BombaTest, InvulnerabilityLastsItsTimeThenTheNextShotCounts) {
  // One second is 60 frames, and it has to be set before the hit for the counts below to hold.
  bomba().tiempoInvulnerable = 1;
  GameObject& s = shot(position(target()));
  int frames = 0;
  // Stepped by hand so that the count starts on the very frame of the hit; five frames is the most
  // it may take.
  while (!bomba().invulnerable && frames < 5) {
    tick();
    ++frames;
  }
  Destroy(&s);
  // The frame of the hit counts: the time is summed from that frame's update on.
  tick(58);
  // The hit's own frame and 58 more make 59, just short of a second. Three more make 62, past it
  // with a little room for rounding in the summed time.
  EXPECT_TRUE(bomba().invulnerable);
  tick(3);
  EXPECT_FALSE(bomba().invulnerable);
  touch(target());
  EXPECT_EQ(Enemy::life, 3);
}

TEST_F(Jefe_BombaTest, EachOfTheFirstFourHitsBringsAShockWaveAShieldAndTheHurtLook) {
  target().transform().setPosition({2, 4, -11.82f});
  shot({2, 4});
  // Stops on the frame in which the life drops, so the wave and the shield are read where they
  // first appear: the wave two units below the boss at (2, 4), the shield at the boss's own x and
  // y.
  for (int i = 0; i < 3 && Enemy::life == 5; ++i) tick();
  const auto waves = named("ondaExpansiva(Clone)");
  const auto shields = named("EscudoEnergia(Clone)");
  ASSERT_EQ(waves.size(), 1u);
  ASSERT_EQ(shields.size(), 1u);
  EXPECT_EQ(waves[0]->transform().position(), glm::vec3(2, 2, -13.9f)) << "already riding under the boss";
  EXPECT_EQ(shields[0]->transform().position(), glm::vec3(2, 4, -14)) << "already in front of the boss";
  // The hurt look runs on the bool "muerte" although the boss still has four lives. "idle" must go
  // off with it.
  EXPECT_TRUE(getBool("muerte"));
  EXPECT_FALSE(getBool("idle"));
}

TEST_F(Jefe_BombaTest, TheHurtLookReturnsToIdleWhenItsAnimationHasPlayed) {
  touch(target());
  tick(60);
  EXPECT_FALSE(getBool("muerte"));
  EXPECT_TRUE(getBool("idle"));
  // The bools alone would not show that the animator has really changed state, so the state is
  // checked as well.
  EXPECT_EQ(target().GetComponent<Animator>()->stateName(), "idle");
}

TEST_F(Jefe_BombaTest, TheKillingHitBringsNeitherWaveNorShield) {
  for (int hit = 1; hit <= 4; ++hit) hitAndRecover();
  // Two seconds let the fourth hit's wave and shield run out. Otherwise the checks after the last
  // hit could not tell old clones from new ones.
  tick(120);
  ASSERT_TRUE(named("ondaExpansiva(Clone)").empty());
  ASSERT_TRUE(named("EscudoEnergia(Clone)").empty());
  hitAndRecover();
  EXPECT_TRUE(named("ondaExpansiva(Clone)").empty());
  EXPECT_TRUE(named("EscudoEnergia(Clone)").empty());
  EXPECT_EQ(named("MuerteJefeBomba(Clone)").size(), 1u);
}

// The death object appears two units above the boss: from (-3, 1) it stands at (-3, 3), with a
// depth of its own, -10.
TEST_F(Jefe_BombaTest, DeathFreezesTheBallsStopsTheSpawnerAndLeavesItsDeathObjectAbove) {
  GameObject& ball = hangingBall({12, 5});
  body(ball).setVelocity({2, 1});
  target().transform().setPosition({-3, 1, -11.82f});
  tick();
  kill();
  EXPECT_EQ(ball.layer(), Project::current().layerIndex("PelotaDetenida"));
  EXPECT_EQ(body(ball).velocity(), glm::vec2(0, 0));
  EXPECT_FALSE(RandomGenerator::Instance->status);
  const auto deaths = named("MuerteJefeBomba(Clone)");
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0]->transform().position(), glm::vec3(-3, 3, -10));
}

TEST_F(Jefe_BombaTest, WithoutTheRefereeTheBallsKeepMovingButTheRestOfTheDeathRuns) {
  // The object named StartEnd is the referee. The tick below lets its destruction take effect
  // before the boss dies.
  Destroy(GameObject::Find("StartEnd"));
  GameObject& ball = hangingBall({12, 5});
  body(ball).setVelocity({2, 1});
  tick();
  kill();
  EXPECT_NE(ball.layer(), Project::current().layerIndex("PelotaDetenida"));
  EXPECT_NE(body(ball).velocity(), glm::vec2(0, 0));
  EXPECT_EQ(named("MuerteJefeBomba(Clone)").size(), 1u);
  EXPECT_EQ(Prefs::GetInt("Level", 0), 2);
  EXPECT_FALSE(RandomGenerator::Instance->status);
}

// An empty `before` leaves the key unset, which is a different case from a stored 0. The expected
// result is the larger of the stored level and 2.
struct LevelCase {
  std::optional<int> before;
  int after;
};

class Jefe_BombaLevel : public Jefe_BombaTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Jefe_BombaLevel, DeathUnlocksStageTwoAndNeverLowersTheProgress) {
  if (GetParam().before) Prefs::SetInt("Level", *GetParam().before);
  for (int hit = 1; hit <= 4; ++hit) hitAndRecover();
  // The default of -1 tells an unset key from a stored 0, so a write made too early shows in both
  // cases.
  EXPECT_EQ(Prefs::GetInt("Level", -1), GetParam().before.value_or(-1)) << "only the death unlocks";
  hitAndRecover();
  EXPECT_EQ(Prefs::GetInt("Level", -1), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Progress, Jefe_BombaLevel,
                         ::testing::Values(LevelCase{std::nullopt, 2}, LevelCase{0, 2}, LevelCase{1, 2},
                                           LevelCase{2, 2}, LevelCase{3, 3}, LevelCase{5, 5}));

// One entry per minion expected after the hit: two for a split, one for a minion left as it was.
// Both entries of a split are equal, so the test compares with the first.
struct SplitCase {
  float size;
  std::vector<float> after;
};

class Jefe_BombaSplit : public Jefe_BombaTest, public ::testing::WithParamInterface<SplitCase> {};

// The boss's hit picks minions by their exact size and not by a minimum: 1 gives two of 0.7 and
// 0.7 gives two of 0.49, while 0.8 and 2 stay whole. A minion that is shot itself follows another
// rule, tested in minionTest.
TEST_P(Jefe_BombaSplit, AHitSplitsTheMinionsOfSizeOneAndPointSevenOnly) {
  GameObject& m = minionAt({14, 6}, GetParam().size);
  m.GetComponent<minion>()->setAltura(-12);
  tick();
  shot(position(target()));
  // Ends on the frame of the hit, before the copies have moved off (14, 6).
  for (int i = 0; i < 3 && Enemy::life == 5; ++i) tick();
  const auto found = minions();
  ASSERT_EQ(found.size(), GetParam().after.size());
  for (minion* child : found) {
    EXPECT_EQ(position(child->gameObject()), glm::vec2(14, 6)) << "the copies start where it was";
    EXPECT_FLOAT_EQ(child->tamaño, GetParam().after[0]);
  }
  const bool split = found.size() == 2;
  EXPECT_EQ(named("ExplosionMinion(Clone)").size(), split ? 1u : 0u);
  if (split) {
    // The order of minions() matters here: the first copy flies left. When a shot splits a minion,
    // the first flies right.
    EXPECT_EQ(body(found[0]->gameObject()).velocity(), glm::vec2(-3, 2));
    EXPECT_EQ(body(found[1]->gameObject()).velocity(), glm::vec2(3, 2));
    // The bounce was set to -12 above and each copy gets three more, so -9.
    EXPECT_EQ(found[0]->altura_salto, -9);
    EXPECT_EQ(found[1]->altura_salto, -9);
    const GameObject& burst = *named("ExplosionMinion(Clone)")[0];
    EXPECT_EQ(burst.transform().position(), glm::vec3(14, 7, -11));
    // A minion of 1 leaves a burst of scale 0.8, one of 0.7 a burst of 0.5.
    EXPECT_FLOAT_EQ(burst.transform().localScale().x, GetParam().size - 0.2f);
  } else {
    EXPECT_EQ(&found[0]->gameObject(), &m) << "left alone";
  }
  EXPECT_EQ(Puntuacion::pntos, 30) << "a split by the boss scores nothing";
}

INSTANTIATE_TEST_SUITE_P(Sizes, Jefe_BombaSplit,
                         ::testing::Values(SplitCase{1, {0.7f, 0.7f}}, SplitCase{0.7f, {0.49f, 0.49f}},
                                           SplitCase{0.49f, {0.49f}}, SplitCase{0.8f, {0.8f}},
                                           SplitCase{2, {2}}));

TEST_F(Jefe_BombaTest, ABallThatIsNoMinionIsLeftAloneByTheSplit) {
  GameObject& ball = hangingBall({14, 6});
  tick();
  touch(target());
  ASSERT_EQ(balls().size(), 1u);
  EXPECT_EQ(balls()[0], ball.GetComponent<Pelota>());
}

TEST_F(Jefe_BombaTest, EveryMinionOnTheScreenMovesOneSplitFurther) {
  minionAt({-14, 6}, 1);
  minionAt({14, 6}, 0.7f);
  minionAt({14, -6}, 0.49f);
  tick();
  touch(target());
  std::vector<float> sizes;
  for (minion* m : minions()) sizes.push_back(m->tamaño);
  std::sort(sizes.begin(), sizes.end());
  // The minion of 1 gives two of 0.7, the one of 0.7 gives two of 0.49, and the one of 0.49 stays:
  // five in the end. The new 0.7 pair must not be split again by the same hit.
  const std::vector<float> expected{0.49f, 0.49f, 0.49f, 0.7f, 0.7f};
  ASSERT_EQ(sizes.size(), expected.size());
  for (size_t i = 0; i < sizes.size(); ++i) EXPECT_FLOAT_EQ(sizes[i], expected[i]);
}

TEST_F(Jefe_BombaTest, TouchingQuorlTurnsItKillerAndRaisesTheBounceUntilTheNextFrame) {
  GameObject& hero = shot(position(target()), "Player");
  // Called directly and not through a physics step, because the next frame already puts the bounce
  // back from 7 to -10.
  bomba().OnTriggerEnter2D(*hero.GetComponent<Collider2D>());
  EXPECT_EQ(bomba().altura_salto, 7);
  EXPECT_TRUE(getBool("asesino"));
  EXPECT_FALSE(getBool("idle"));
  EXPECT_EQ(Enemy::life, 5) << "Quorl does it no harm";
  tick();
  EXPECT_EQ(bomba().altura_salto, -10);
}

// The heights are visited in order, one frame each, and `killer` is the look after the last one.
struct BandCase {
  std::vector<float> heights;
  bool killer;
};

class Jefe_BombaBand : public Jefe_BombaTest, public ::testing::WithParamInterface<BandCase> {};

// The look follows the current height alone: going from -6.6 back up to -6.2 ends it at once. The
// minions' sad face, in contrast, holds over a band of heights.
TEST_P(Jefe_BombaBand, TurnsKillerOnlyBelowMinusSixAndAHalf) {
  for (float y : GetParam().heights) {
    target().transform().setPosition({0, y, -11.82f});
    tick();
  }
  EXPECT_EQ(getBool("asesino"), GetParam().killer);
  EXPECT_EQ(getBool("idle"), !GetParam().killer);
}

INSTANTIATE_TEST_SUITE_P(Heights, Jefe_BombaBand,
                         ::testing::Values(BandCase{{0}, false}, BandCase{{0, -6.6f}, true},
                                           BandCase{{0, -6.2f}, false}, BandCase{{0, -6.6f, -6.2f}, false},
                                           BandCase{{0, -6.6f, -8}, true}));

TEST_F(Jefe_BombaTest, EachScoredHitRaisesItsPointsOverTheBossAndTheyGo) {
  touch(target());
  std::vector<GameObject*> labels = named("PuntosFlotantes(Clone)");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->GetComponentInChildren<Text>()->text, "+30");
  EXPECT_GT(labels[0]->transform().position().y, target().transform().position().y);
  // One second is enough for the label to be gone.
  tick(60);
  EXPECT_TRUE(named("PuntosFlotantes(Clone)").empty());
}

}  // namespace
}  // namespace zapt::testing
