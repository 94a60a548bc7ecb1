/*
 * Drives a weapon with fire requests over game time and checks when a shot leaves, what it spawns
 * and where, how the shot count moves, and what the indicator, label and sound do. Scenarios
 * shared by several gun kinds run once per row of a case table. A level starts with the normal
 * gun, so loadGun is called just for the other kinds, after startLevel and before fireAfter.
 * Machine-gun bullets appear on later frames, so those tests also tick before counting. The normal
 * gun's count starts at -1 and keeps falling; a picked-up gun counts down to 0 and hands back the
 * normal gun.
 */
#include <string>
#include <vector>

#include "WeaponFixture.hpp"
#include "engine/content/Project.hpp"
#include "engine/core/Time.hpp"
#include "game/weapons/Weapon.hpp"

namespace zapt::testing {
namespace {

struct IntervalCase {
  WeaponType kind;
  // Seconds of game time that must be exceeded between two shots of this kind.
  double interval;
};

// GoogleTest builds a new fixture for each parameter, so no case inherits another's last shot time
// or count.
class WeaponInterval : public WeaponTest, public ::testing::WithParamInterface<IntervalCase> {};

// The first shot of a level waits for its kind's interval from the weapon's start, and a request made
// exactly one interval later still fires nothing: the interval must be passed, not met.
TEST_P(WeaponInterval, FiresOnlyOnceMoreThanTheIntervalHasPassed) {
  const IntervalCase c = GetParam();
  startLevel();
  if (c.kind != WeaponType::NormalGun) weapon->loadGun(c.kind);
  // The count is compared with its own start because kinds start differently: -1 for the normal
  // gun, 8 for the machine gun.
  const int before = weapon->getBullets();

  // This refused request must not restart the wait, or the request one frame later would be
  // refused too.
  fireAfter(c.interval);
  EXPECT_EQ(weapon->getBullets(), before);
  fireAfter(1.0 / 60);
  EXPECT_EQ(weapon->getBullets(), before - 1);
  // The shot is stamped with the time of the request that fired it. Both sides are compared in
  // single precision, within a few rounding steps.
  EXPECT_FLOAT_EQ(weapon->getTimeLastShot(), static_cast<float>(Time::time()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponInterval,
                         ::testing::Values(IntervalCase{WeaponType::NormalGun, 0.3},
                                           IntervalCase{WeaponType::MachineGun, 0.08},
                                           IntervalCase{WeaponType::ShotGun, 0.75},
                                           IntervalCase{WeaponType::TripleGun, 0.5},
                                           IntervalCase{WeaponType::HelixGun, 0.3}));

struct HeldFireCase {
  WeaponType kind;
  // The interval in frames of 1/60 s, rounded up to the first frame past it: 0.08 s is 4.8 frames,
  // so 5; 0.75 s is exactly 45 frames, so 46.
  int framesApart;
};

class WeaponHeldFire : public WeaponTest, public ::testing::WithParamInterface<HeldFireCase> {};

// Fire held from a shot on, frame after frame of 1/60 s: each kind's next shot leaves on the first
// frame more than its interval after the last, and so on shot after shot.
TEST_P(WeaponHeldFire, EachShotLeavesOnTheFirstFramePastTheInterval) {
  const HeldFireCase c = GetParam();
  startLevel();
  // One normal shot sets the time the frames are counted from. The pick-up that follows leaves
  // that time alone, so the new kind's interval runs from this shot.
  fireAfter(1);
  ASSERT_DOUBLE_EQ(weapon->getTimeLastShot(), Time::time()) << "a first normal shot";
  if (c.kind != WeaponType::NormalGun) weapon->loadGun(c.kind);
  std::vector<int> shotFrames;
  double lastShot = weapon->getTimeLastShot();
  // Frames count from 1 so that a shot's number is its distance from the first shot. The limit of
  // four intervals ends the loop if shots stop coming, with one interval to spare beyond the three
  // needed.
  for (int frame = 1; shotFrames.size() < 3 && frame <= 4 * c.framesApart; ++frame) {
    fireAfter(1.0 / 60);
    // A changed shot time is the sign of a shot. The count would serve less well, as it changes
    // meaning when a gun runs out: the helix has one shot, and the two after it come from the
    // normal gun, whose 0.3 s gives the same 19 frames.
    if (weapon->getTimeLastShot() == lastShot) continue;
    lastShot = weapon->getTimeLastShot();
    shotFrames.push_back(frame);
  }
  EXPECT_EQ(shotFrames, (std::vector<int>{c.framesApart, 2 * c.framesApart, 3 * c.framesApart}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponHeldFire,
                         ::testing::Values(HeldFireCase{WeaponType::NormalGun, 19},
                                           HeldFireCase{WeaponType::MachineGun, 5},
                                           HeldFireCase{WeaponType::ShotGun, 46},
                                           HeldFireCase{WeaponType::TripleGun, 31},
                                           HeldFireCase{WeaponType::HelixGun, 19}));

// Shots leave on the 19th, 38th and 57th requests; a fourth would need the 76th, past the 60 made
// here.
TEST_F(WeaponTest, HeldFireWithTheNormalGunShootsAboutEveryNineteenthFrame) {
  startLevel();
  int shots = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const int before = weapon->getBullets();
    fireAfter(1.0 / 60);
    // Adds the drop in the count, which is 1 on a frame that fires and 0 on the others, so it
    // works below zero too.
    shots += before - weapon->getBullets();
  }
  // 0.3 s is 18 frames; the shot waits for the frame past it.
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(copiesOf("balaPeque").size(), 3u);
}

TEST_F(WeaponTest, NoShotLeavesWhileGameTimeStandsStill) {
  startLevel();
  // The scale is set through a static call and so is not tied to this weapon; it goes back to 1 at
  // the end. The checks in between are EXPECTs, which do not leave the test early and skip that
  // reset.
  Time::setTimeScale(0);
  for (int frame = 0; frame < 120; ++frame) fireAfter(1.0 / 60);
  EXPECT_EQ(weapon->getBullets(), -1);
  EXPECT_TRUE(copiesOf("balaPeque").empty());
  Time::setTimeScale(1);
}

// The machine gun has no row here, since its request puts nothing in the scene on the same frame;
// the burst tests below cover it.
struct SpawnCase {
  WeaponType kind;
  const char* templatePath;
  // Added to the base point, which lies at (-0.5, 4.67) from the hero. The normal gun's 1.16 thus
  // puts its shot 0.66 to the hero's right, and the shotgun's 3 puts its effect 7.67 above.
  glm::vec2 offsetFromBase;
  const char* layer;
};

class WeaponSpawn : public WeaponTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(WeaponSpawn, PutsItsKindsShotAtAFixedOffsetFromTheBasePointAboveTheHero) {
  const SpawnCase c = GetParam();
  startLevel();
  if (c.kind != WeaponType::NormalGun) weapon->loadGun(c.kind);
  fireAfter(1);

  const std::vector<GameObject*> shots = copiesOf(c.templatePath);
  ASSERT_EQ(shots.size(), 1u);
  // The base point first, then the kind's offset, in single precision as the weapon works.
  const float baseX = HERO.x + -0.5f;
  // Adding hero and base first, and the kind's offset afterwards, keeps the rounding steps in the
  // weapon's order.
  const float baseY = HERO.y + 4.67f;
  const glm::vec3 at = shots[0]->transform().position();
  EXPECT_FLOAT_EQ(at.x, baseX + c.offsetFromBase.x);
  EXPECT_FLOAT_EQ(at.y, baseY + c.offsetFromBase.y);
  EXPECT_FLOAT_EQ(at.z, -10.0f);
  // The layer is looked up by name in the project, so renumbering the layers does not break the
  // test.
  EXPECT_EQ(shots[0]->layer(), Project::current().layerIndex(c.layer));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WeaponSpawn,
    ::testing::Values(SpawnCase{WeaponType::NormalGun, "balaPeque", {1.16f, 0}, "Default"},
                      SpawnCase{WeaponType::ShotGun, "efecto_escopeta", {1, 3}, "Disparos"},
                      SpawnCase{WeaponType::TripleGun, "tripleNuevo", {0, 0}, "Default"},
                      SpawnCase{WeaponType::HelixGun, "HelixJ", {1, 6}, "Default"}));

// A burst has three bullets, an odd number, so the second burst starts on the other barrel: left,
// right, left, then right, left, right. Starting afresh with each burst would give two lefts in a
// row in the middle.
TEST_F(WeaponTest, MachineGunBarrelsAlternateBulletByBulletAndCarryOnIntoTheNextBurst) {
  startLevel();
  weapon->loadGun(WeaponType::MachineGun);
  for (int burst = 0; burst < 2; ++burst) {
    fireAfter(1);
    // Half a second, well over the 0.2 s that a burst takes to spawn.
    tick(30);
  }
  const float left = HERO.x + -0.5f;
  const float right = left + 1;
  std::vector<float> xs;
  for (GameObject* bullet : copiesOf("bala_power")) xs.push_back(bullet->transform().position().x);
  EXPECT_EQ(xs, (std::vector<float>{left, right, left, right, left, right}));
}

// The waits of 0, 0.1 and 0.2 s end on the frames 1, 6 and 12 after the burst's.
TEST_F(WeaponTest, MachineGunBurstSpawnsItsBulletsATenthOfASecondApartStartingOnALaterFrame) {
  startLevel();
  weapon->loadGun(WeaponType::MachineGun);
  fireAfter(1);
  // The request has been taken, but even the bullet with a wait of 0 comes a frame later.
  EXPECT_TRUE(copiesOf("bala_power").empty());
  tick(1);
  EXPECT_EQ(copiesOf("bala_power").size(), 1u);
  tick(4);
  EXPECT_EQ(copiesOf("bala_power").size(), 1u);
  tick(1);  // 0.1 s after the burst
  EXPECT_EQ(copiesOf("bala_power").size(), 2u);
  tick(5);
  EXPECT_EQ(copiesOf("bala_power").size(), 2u);
  tick(1);
  EXPECT_EQ(copiesOf("bala_power").size(), 3u);
}

// The second burst leaves on the fifth frame, one frame before the first burst's second bullet is
// due. Two shots are then spent, 8 down to 6, with one bullet in the scene, and both bursts still
// deliver all three.
TEST_F(WeaponTest, ANewBurstStartsWhileThePreviousOneIsStillSpawning) {
  startLevel();
  weapon->loadGun(WeaponType::MachineGun);
  fireAfter(1);
  // Held fire: 0.08 s later, before the burst's 0.2 s are over.
  for (int frame = 0; frame < 5; ++frame) fireAfter(1.0 / 60);
  EXPECT_EQ(weapon->getBullets(), 6);
  EXPECT_EQ(copiesOf("bala_power").size(), 1u);
  tick(30);
  EXPECT_EQ(copiesOf("bala_power").size(), 6u);
}

TEST_F(WeaponTest, AMachineGunPickUpGivesEightBurstsAndTheLastRequestHandsBackTheNormalGun) {
  startLevel();
  weapon->loadGun(WeaponType::MachineGun);
  for (int burst = 0; burst < 8; ++burst) {
    EXPECT_EQ(weapon->getWeaponType(), WeaponType::MachineGun);
    fireAfter(1);
    tick(30);
  }
  // Eight bursts of three bullets; the count goes down by one per burst, not per bullet.
  EXPECT_EQ(copiesOf("bala_power").size(), 24u);
  EXPECT_EQ(weapon->getWeaponType(), WeaponType::NormalGun);
  EXPECT_EQ(weapon->getBullets(), 0);
  fireAfter(1);
  EXPECT_EQ(copiesOf("balaPeque").size(), 1u);
  EXPECT_EQ(weapon->getBullets(), -1);
}

TEST_F(WeaponTest, BurstsAlreadyStartedFinishAfterTheWeaponHasFallenBackToTheNormalGun) {
  startLevel();
  weapon->loadGun(WeaponType::MachineGun);
  // Makes the next request the last one without firing the seven before it.
  weapon->setBullets(1);
  fireAfter(1);
  EXPECT_EQ(weapon->getWeaponType(), WeaponType::NormalGun);
  tick(30);
  EXPECT_EQ(copiesOf("bala_power").size(), 3u);
}

class WeaponPickUp : public WeaponTest, public ::testing::WithParamInterface<std::pair<WeaponType, int>> {};

// Normal shots keep counting down below zero; a pick-up then sets the count, it does not add to it.
TEST_P(WeaponPickUp, AfterTwoNormalShotsSetsTheShotsOfItsKind) {
  const auto [kind, shots] = GetParam();
  startLevel();
  fireShots(2);
  // From -1 at the start of the level, two shots lead to -3. Were the pick-up added to that, the
  // machine gun would show 5 instead of 8.
  EXPECT_EQ(weapon->getBullets(), -3);
  weapon->loadGun(kind);
  EXPECT_EQ(weapon->getWeaponType(), kind);
  EXPECT_EQ(weapon->getBullets(), shots);
  EXPECT_EQ(weapon->getMaxBullets(), shots);
  // The label is read after a frame has passed, when its text has caught up with the new count.
  tick();
  EXPECT_EQ(label->text, "Power Up: " + std::to_string(shots));
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponPickUp,
                         ::testing::Values(std::pair{WeaponType::MachineGun, 8},
                                           std::pair{WeaponType::ShotGun, 3},
                                           std::pair{WeaponType::TripleGun, 5},
                                           std::pair{WeaponType::HelixGun, 1}));

// The expected number is both the count and the new maximum: 3 + 8 = 11 for a second machine gun,
// and 3 for a shotgun, where adding would give 6.
class WeaponSecondPickUp : public WeaponTest,
                           public ::testing::WithParamInterface<std::pair<WeaponType, int>> {};

// With 3 machine-gun shots left: the same kind adds its 8, another kind drops what was left.
TEST_P(WeaponSecondPickUp, AddsToTheSameKindAndReplacesAnother) {
  const auto [second, expected] = GetParam();
  startLevel();
  weapon->loadGun(WeaponType::MachineGun);
  fireShots(5);
  ASSERT_EQ(weapon->getBullets(), 3);
  weapon->loadGun(second);
  EXPECT_EQ(weapon->getWeaponType(), second);
  EXPECT_EQ(weapon->getBullets(), expected);
  EXPECT_EQ(weapon->getMaxBullets(), expected);
  EXPECT_FLOAT_EQ(indicator->fillImage(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponSecondPickUp,
                         ::testing::Values(std::pair{WeaponType::MachineGun, 11},
                                           std::pair{WeaponType::ShotGun, 3}));

class IndicatorFill : public WeaponTest, public ::testing::WithParamInterface<std::pair<WeaponType, int>> {};

// The fill drops one step of 1/shots per shot and reaches 0 with the last one; that same request
// refills and hides the indicator as the weapon goes back to the normal gun.
TEST_P(IndicatorFill, DropsOneStepPerShotAndIsRefilledAndHiddenWithTheLast) {
  const auto [kind, shots] = GetParam();
  startLevel();
  EXPECT_FALSE(indicatorObject->activeSelf());
  weapon->loadGun(kind);
  EXPECT_TRUE(indicatorObject->activeSelf());
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  // Stops one short of the last shot, which is checked on its own below. With the helix's single
  // shot the loop does not run at all.
  for (int shot = 1; shot < shots; ++shot) {
    fireAfter(1);
    const float expected = 1.0f - static_cast<float>(shot) / static_cast<float>(shots);
    EXPECT_NEAR(indicator->fillImage(), expected, 1e-6f) << "after shot " << shot;
    EXPECT_NEAR(image->fillAmount(), expected, 1e-6f);
    EXPECT_TRUE(indicatorObject->activeSelf());
  }
  fireAfter(1);
  EXPECT_FALSE(indicatorObject->activeSelf());
  EXPECT_FLOAT_EQ(indicator->fillImage(), 1.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(weapon->getWeaponType(), WeaponType::NormalGun);
}

INSTANTIATE_TEST_SUITE_P(Kinds, IndicatorFill,
                         ::testing::Values(std::pair{WeaponType::MachineGun, 8},
                                           std::pair{WeaponType::ShotGun, 3},
                                           std::pair{WeaponType::TripleGun, 5},
                                           std::pair{WeaponType::HelixGun, 1}));

TEST_F(WeaponTest, ASecondMachineGunPickUpRestartsTheFillAndStepsItByElevenths) {
  startLevel();
  weapon->loadGun(WeaponType::MachineGun);
  fireShots(5);
  // Five of eight shots are gone, so 3/8 is left. The second pick-up makes the maximum 3 + 8 = 11,
  // and the next shot leaves 10/11.
  EXPECT_NEAR(indicator->fillImage(), 0.375f, 1e-6f);
  weapon->loadGun(WeaponType::MachineGun);
  EXPECT_FLOAT_EQ(indicator->fillImage(), 1.0f);
  fireShots(1);
  EXPECT_NEAR(indicator->fillImage(), 1.0f - 1.0f / 11, 1e-6f);
}

TEST_F(WeaponTest, TheIndicatorIsHiddenWhenTheLevelStarts) {
  // Makes sure there is something to hide; otherwise the check after the start would pass on an
  // indicator that was off all along.
  ASSERT_TRUE(indicatorObject->activeSelf());
  startLevel();
  EXPECT_FALSE(indicatorObject->activeSelf());
}

class WeaponOwnSound : public WeaponTest,
                       public ::testing::WithParamInterface<std::pair<WeaponType, const char*>> {};

TEST_P(WeaponOwnSound, ShotgunAndHelixAlwaysPlayTheirOwnClip) {
  const auto [kind, clip] = GetParam();
  startLevel();
  for (int i = 0; i < 5; ++i) {
    // Loading again on each round keeps the kind in hand, as the helix falls back to the normal
    // gun after one shot and the shotgun after three.
    weapon->loadGun(kind);
    fireAfter(1);
    EXPECT_EQ(clipPlayed(), clip);
    EXPECT_TRUE(audio->isPlaying());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponOwnSound,
                         ::testing::Values(std::pair{WeaponType::ShotGun, "sfx/shoot/shootShotgun"},
                                           std::pair{WeaponType::HelixGun, "sfx/shoot/shootHelix"}));

class WeaponBasicSound : public WeaponTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(WeaponBasicSound, PlaysOneOfTheTwoBasicClipsWithEvenOdds) {
  const IntervalCase c = GetParam();
  // The deviation for 200 even picks is the root of 200 x 0.25, about 7.07, and four of them make
  // 28. The second clip may therefore play from 72 to 128 times.
  constexpr int SHOTS = 200;
  startLevel();
  int first = 0;
  int second = 0;
  for (int i = 0; i < SHOTS; ++i) {
    if (c.kind != WeaponType::NormalGun) weapon->loadGun(c.kind);
    // A hundredth of a second past the interval, because a request exactly on it fires nothing and
    // would leave the previous clip to be counted again.
    fireAfter(c.interval + 0.01);
    const std::string clip = clipPlayed();
    first += clip == "sfx/shoot/shootBasic";
    second += clip == "sfx/shoot/shootBasic2";
    clearShots();
  }
  // A silent shot or a third clip would leave the sum short of 200.
  EXPECT_EQ(first + second, SHOTS);
  // Four standard deviations either side of half.
  EXPECT_NEAR(second, SHOTS / 2, 28);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponBasicSound,
                         ::testing::Values(IntervalCase{WeaponType::NormalGun, 0.3},
                                           IntervalCase{WeaponType::MachineGun, 0.08},
                                           IntervalCase{WeaponType::TripleGun, 0.5}));

TEST_F(WeaponTest, FiresWithoutASoundWhenTheSceneHasNoWeaponSource) {
  // The source goes before the level starts, so the weapon has to start without it as well as fire
  // without it.
  Destroy(&audio->gameObject());
  startLevel();
  fireAfter(1);
  EXPECT_EQ(copiesOf("balaPeque").size(), 1u);
}

}  // namespace
}  // namespace zapt::testing
