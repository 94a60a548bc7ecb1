/*
 * Checks the hero itself: its walking and bounds, the locks after a start or a hit, lives and
 * hearts, the blink, defeat, the victory walk and pick-ups. Most tests run past the start lock,
 * then call the player or report a contact and measure what follows in game time. The player's
 * lives and the count of hearts are separate numbers, and several tests set them apart on purpose.
 * Victory, defeat and the number of hearts are static state, shared beyond a single hero.
 */
#include <cmath>
#include <string>
#include <vector>

#include "PlayerScene.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/LogCapture.hpp"
#include "game/flow/resetLevel.hpp"
#include "game/player/Player.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/powerups/Powerup.hpp"
#include "game/weapons/Weapon.hpp"

namespace zapt::testing {
namespace {

using Powerups::PowerupTypes;

class PlayerTest : public PlayerScene {
 protected:
  // Long enough for a removed heart's current animation to play out.
  static constexpr double HEART_GONE = 1;

  // With a wait longer than the immune window, the next hit counts again.
  void hitAndWait(double seconds) {
    touchedBy("Pelota");
    tickFor(seconds);
  }
  SpriteRenderer& renderer() const { return *hero->GetComponent<SpriteRenderer>(); }
  Weapon& weapon() const { return *hero->GetComponent<Weapon>(); }
};

TEST_F(PlayerTest, TheStartLockStopsWalkingButNotFiring) {
  tick();
  // Time is taken after the first frame, when the hero has started and its lock is running.
  const double start = Time::time();
  const float x0 = heroX();
  bool fired = false;
  // Stops just short of the lock's end; the 0.02 s further down carries the clock past 0.7 s.
  while (Time::time() - start < 0.69) {
    player().moveRight(0);
    player().shoot();
    // Remembered along the way, since a shot may be gone before the loop ends.
    fired = fired || shotsInFlight() > 0;
    ASSERT_FLOAT_EQ(heroX(), x0) << "at " << Time::time() - start;
    ASSERT_FALSE(animator().GetBool("caminaDerecha"));
    tick();
  }
  EXPECT_TRUE(fired);
  tickFor(0.02);
  player().moveRight(0);
  EXPECT_NEAR(heroX(), x0 + player().speed, 1e-4);
  EXPECT_TRUE(animator().GetBool("caminaDerecha"));
  EXPECT_FALSE(animator().GetBool("caminaIzquierda"));
}

TEST_F(PlayerTest, AHitLocksWalkingAgainWhileFiringGoesOn) {
  pastStartLock();
  touchedBy("Pelota");
  const double hit = Time::time();
  const float x0 = heroX();
  const int shotsBefore = shotsInFlight();
  // The hit starts the same lock again: still held at 0.68 s, free once the 0.03 s below have
  // passed.
  while (Time::time() - hit < 0.68) {
    tick();
    player().moveLeft(0);
    player().shoot();
    ASSERT_FLOAT_EQ(heroX(), x0);
    ASSERT_FALSE(animator().GetBool("caminaIzquierda"));
  }
  EXPECT_GT(shotsInFlight(), shotsBefore);
  tickFor(0.03);
  player().moveLeft(0);
  EXPECT_NEAR(heroX(), x0 - player().speed, 1e-4);
}

struct StepCase {
  float multiplier;
  float distance;
};

TEST_F(PlayerTest, AStepIsTheFullSpeedAtMultiplierZeroAndScaledOtherwise) {
  pastStartLock();
  // The speed is 0.6, so 0.25 gives 0.15. A multiplier of 0 is not a standstill but the same full
  // step as 1.
  const StepCase cases[] = {{0, 0.6f}, {1, 0.6f}, {0.5f, 0.3f}, {0.25f, 0.15f}};
  for (const StepCase& c : cases) {
    float x = heroX();
    player().moveRight(c.multiplier);
    EXPECT_NEAR(heroX() - x, c.distance, 1e-4) << "right at " << c.multiplier;
    x = heroX();
    player().moveLeft(c.multiplier);
    EXPECT_NEAR(heroX() - x, -c.distance, 1e-4) << "left at " << c.multiplier;
  }
}

TEST_F(PlayerTest, TheHeroNeverLeavesItsBounds) {
  pastStartLock();
  // One step is now longer than the whole range, so it must be cut at the bound. Even 0.9 of it,
  // 90 units, overshoots the left side.
  player().speed = 100;
  player().moveRight(0);
  EXPECT_FLOAT_EQ(heroX(), 19.3f);
  player().moveLeft(0.9f);
  EXPECT_FLOAT_EQ(heroX(), -22.5f);
  player().speed = 0.6f;
  // From -22.5 to 19.3 are 41.8 units, about 70 steps of 0.6, so the last 30 or so push against
  // the bound.
  for (int i = 0; i < 100; ++i) {
    player().moveRight(0);
    ASSERT_LE(heroX(), 19.3f);
  }
  EXPECT_FLOAT_EQ(heroX(), 19.3f);
  const float y = hero->transform().position().y;
  player().moveRight(0);
  EXPECT_FLOAT_EQ(hero->transform().position().y, y);
}

TEST_F(PlayerTest, TouchesInsideTheImmuneWindowCostNothing) {
  pastStartLock();
  LogCapture log;
  // The touch at 0.4 s falls in the window and the one at 0.55 s does not. As the latter costs a
  // life just 0.15 s after the ignored touch, an ignored touch does not extend the window.
  hitAndWait(0.4);
  touchedBy("Jefe");
  EXPECT_EQ(player().lifes, 2);
  EXPECT_EQ(Vida_nueva::num_vidas, 2);
  // The immune test logs its result, here for the touch that was ignored.
  EXPECT_TRUE(log.contains("True"));
  tickFor(0.15);
  touchedBy("Pelota");
  EXPECT_EQ(player().lifes, 1);
  EXPECT_EQ(Vida_nueva::num_vidas, 1);
}

TEST_F(PlayerTest, AHitLogsPlaysTheHitClipAndShowsTheEffectAboveTheHero) {
  pastStartLock();
  LogCapture log;
  touchedBy("Pelota");
  EXPECT_TRUE(log.contains("ouch!"));
  EXPECT_TRUE(log.contains("False"));  // the immune test before the hit
  const auto* source = GameObject::Find("Quorl Source")->GetComponent<AudioSource>();
  // Fatal, because the next line reads through the pointer.
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_EQ(source->clip()->path(), "sfx/Quorl/quorlHitted");
  EXPECT_TRUE(source->isPlaying());
  const GameObject* effect = GameObject::Find("efecto_golpe(Clone)");
  ASSERT_NE(effect, nullptr);
  const glm::vec3 at = hero->transform().position();
  EXPECT_EQ(effect->transform().position(), glm::vec3(at.x, at.y + 6, -11));
  EXPECT_NEAR(player().getLastHit(), Time::time(), 1e-6);
}

TEST_F(PlayerTest, ABossRayHitsLikeABall) {
  pastStartLock();
  rayTouches();
  // The ray arrives as a trigger contact, yet it costs the same one life and one heart.
  EXPECT_EQ(player().lifes, 2);
  EXPECT_EQ(Vida_nueva::num_vidas, 2);
}

TEST_F(PlayerTest, ThreeHitsTakeTheHeartsInTurnAndTheThirdLoses) {
  pastStartLock();
  hitAndWait(HEART_GONE);
  EXPECT_FALSE(heartThere("Vida_3"));
  EXPECT_TRUE(heartThere("Vida_2"));
  EXPECT_EQ(player().lifes, 2);
  hitAndWait(HEART_GONE);
  EXPECT_FALSE(heartThere("Vida_2"));
  EXPECT_TRUE(heartThere("Vida_1"));
  EXPECT_EQ(player().lifes, 1);
  EXPECT_FALSE(gameLogic().getIsGameOver());

  touchedBy("Pelota");
  EXPECT_TRUE(renderer().enabled());  // no blink for the losing hit
  tickFor(HEART_GONE);
  EXPECT_FALSE(heartThere("Vida_1"));
  EXPECT_EQ(Vida_nueva::num_vidas, 0);
  // The losing hit takes the last heart but leaves this at 1, so it cannot be used to tell a
  // defeat.
  EXPECT_EQ(player().lifes, 1);
  EXPECT_TRUE(animator().GetBool("muerto"));
  EXPECT_TRUE(resetLevel::derrota);
  EXPECT_TRUE(gameLogic().getIsGameOver());
  // The defeat removes the body but keeps the collider.
  EXPECT_EQ(hero->GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_NE(hero->GetComponent<Collider2D>(), nullptr);
  EXPECT_FALSE(GameLogic::infinite_mode);
}

TEST_F(PlayerTest, AfterAnExtraLifeTheThirdHitStillLosesWithOneHeartLeft) {
  GameObject& extra = *Instantiate(*Resources::Load<GameObject>("Vida Anim"));
  // The extra heart keeps the clone suffix in its name, and a hit must still find and remove it.
  extra.setName(Vida_nueva::heartName(4) + Vida_nueva::CLONE_SUFFIX);
  // This raises the number of hearts to 4 while the player's lives stay at 3, so the third hit
  // loses with 4 - 3 = 1 heart left.
  Vida_nueva::setVida(4);
  pastStartLock();
  hitAndWait(HEART_GONE);
  EXPECT_FALSE(heartThere("Vida_4(Clone)"));
  hitAndWait(HEART_GONE);
  EXPECT_FALSE(heartThere("Vida_3"));
  hitAndWait(HEART_GONE);
  EXPECT_TRUE(gameLogic().getIsGameOver());
  EXPECT_FALSE(heartThere("Vida_2"));
  EXPECT_TRUE(heartThere("Vida_1"));
  EXPECT_EQ(Vida_nueva::num_vidas, 1);
}

TEST_F(PlayerTest, AfterTheDefeatNothingHitsTheHero) {
  // With one life the first hit is the losing one.
  player().lifes = 1;
  // The player's own flag is handed to the static one of GameLogic on defeat.
  player().infinite_mode = true;
  pastStartLock();
  touchedBy("Pelota");
  EXPECT_TRUE(GameLogic::infinite_mode);
  // Outlasts the immune window, so the refusals below come from the defeat.
  tickFor(1);
  LogCapture log;
  touchedBy("Pelota");
  rayTouches();
  EXPECT_FALSE(log.contains("ouch!"));
  // Down from 3 to 2 by the losing hit alone.
  EXPECT_EQ(Vida_nueva::num_vidas, 2);
}

// Each 0.2 s wait lasts exactly 12 frames: the hero is hidden on frames [0, 12) and [24, 36) of the hit.
TEST_F(PlayerTest, TheBlinkHidesTheHeroTwiceAndEndsShown) {
  pastStartLock();
  touchedBy("Pelota");
  // The hit hides the hero at once, before any frame runs, hence the entry for frame 0.
  std::vector<int> hides = {0};
  std::vector<int> shows;
  bool shown = renderer().enabled();
  EXPECT_FALSE(shown);
  // The last change is due on frame 36; running on to 90 shows that no third blink follows.
  for (int frame = 1; frame <= 90; ++frame) {
    tick();
    // Only changes are recorded, each with the frame on which it is first seen.
    if (renderer().enabled() != shown) {
      shown = renderer().enabled();
      (shown ? shows : hides).push_back(frame);
    }
  }
  EXPECT_EQ(hides, (std::vector<int>{0, 24}));
  EXPECT_EQ(shows, (std::vector<int>{12, 36}));
  EXPECT_TRUE(shown);
}

// The stage's own row of hearts, hit by a ball that falls on the hero: the heart the hit takes turns
// to its vanishing on that very frame and plays it until it goes, the length of the state it was in.
TEST_F(PlayerTest, TheStageHeartTakenByAHitPlaysItsVanishingFromTheHitFrameUntilItGoes) {
  // The scene's own hearts bear the same names. They are marked for destruction here and are gone
  // after the frames of the start lock, so the search below finds the stage's heart.
  for (int i = 1; i <= 3; ++i) Destroy(GameObject::Find(Vida_nueva::heartName(i)));
  Instantiate(*Resources::Load<GameObject>("level/Hearts"));
  pastStartLock();
  Ref<GameObject> heart = GameObject::Find("Vida_3");
  ASSERT_TRUE(heart);
  Animator& vanishing = *heart->GetComponent<Animator>();
  // Read while the heart is still idle, because the hit changes the current state and this length
  // decides how long the heart lasts.
  const double idleLength = vanishing.GetCurrentAnimatorStateInfo(0).length;

  GameObject& ball = make("Pelota");
  ball.setTag("Pelota");
  ball.transform().setPosition(hero->transform().position() + glm::vec3(0, 4, 0));
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>().setRadius(0.5f);
  LogCapture log;
  int frames = 0;
  // The frame limit turns a ball that misses into a failure instead of an endless loop.
  while (!log.contains("ouch!") && frames < 120) {
    tick();
    ++frames;
  }
  ASSERT_TRUE(log.contains("ouch!")) << "the ball never reached the hero";
  EXPECT_EQ(vanishing.stateName(), "perder") << "on the hit frame";
  // Seconds to frames of 1/60 s: a length of 0.5 s would give 30. The heart must be there on
  // frames 1 to 29 and gone on frame 30.
  const int lasts = static_cast<int>(std::lround(idleLength * 60));
  for (int frame = 1; frame < lasts; ++frame) {
    tick();
    ASSERT_TRUE(heart) << "gone on frame " << frame;
    ASSERT_EQ(vanishing.stateName(), "perder") << "frame " << frame;
  }
  tick();
  EXPECT_FALSE(heart);
  EXPECT_TRUE(GameObject::Find("Vida_2"));
}

TEST_F(PlayerTest, TheVictoryWalkEndsPastItsPointAndShowsTheBoard) {
  // Made before the hero's first frame, so the hero can find and hide it until the result is due.
  GameObject& board = make("TablaPuntos");
  board.setTag("pointsResult");
  player().xPositionToVictory = 3;
  pastStartLock();
  // Set after the start, which would clear it.
  Player::doVictory = true;
  tick();
  EXPECT_FALSE(controller().enabled());
  EXPECT_TRUE(gameLogic().getIsGameOver());
  // A hit during the victory walk costs nothing.
  touchedBy("Pelota");
  EXPECT_EQ(player().lifes, 3);
  int frames = 1;
  while (Player::doVictory && frames < 60) {
    tick();
    ++frames;
  }
  EXPECT_FALSE(Player::doVictory);
  // The walk ends once the hero is beyond the point. At 3.0 it has merely reached it, so one more
  // step of 0.6 is taken.
  EXPECT_NEAR(heroX(), 3.6f, 1e-4);
  EXPECT_TRUE(animator().GetBool("victoria"));
  EXPECT_TRUE(resetLevel::victoria);
  // The board is due two seconds after the walk: still hidden at 1.98 s, shown after the extra
  // 0.05 s.
  const double walked = Time::time();
  tick(10);
  EXPECT_NEAR(heroX(), 3.6f, 1e-4);
  EXPECT_FALSE(controller().enabled());
  // Lowered so that the return to 3 hearts along with the board can be seen.
  Vida_nueva::setVida(1);
  while (Time::time() - walked < 1.98) tick();
  EXPECT_FALSE(board.activeSelf());
  tickFor(0.05);
  EXPECT_TRUE(board.activeSelf());
  EXPECT_EQ(Vida_nueva::num_vidas, 3);
}

TEST_F(PlayerTest, AVictoryPointAtTheRightBoundIsNeverPassed) {
  // The bound stops the hero exactly on the point. Since the walk needs to get past it, the
  // victory stays pending however long it runs.
  player().xPositionToVictory = player().clampedDerecha;
  pastStartLock();
  Player::doVictory = true;
  tickFor(3);
  EXPECT_TRUE(Player::doVictory);
  EXPECT_FLOAT_EQ(heroX(), 19.3f);
  EXPECT_FALSE(animator().GetBool("victoria"));
}

TEST_F(PlayerTest, StartClearsALeftoverVictory) {
  // The flag is static and survives from level to level, so the hero's start, on the first frame,
  // has to clear it.
  Player::doVictory = true;
  tick();
  EXPECT_FALSE(Player::doVictory);
}

struct PickupCase {
  PowerupTypes type;
  // Null for pick-ups that neither load a gun nor play a clip here.
  const char* logLine;
  WeaponType weapon;
  const char* clip;
};

TEST_F(PlayerTest, WeaponPickupsLoadTheGunAndPlayTheirClip) {
  const PickupCase cases[] = {
      {PowerupTypes::Powerup_MachineGun, "ActivaMachinegun", WeaponType::MachineGun,
       "sfx/powerup/findMachinegun"},
      {PowerupTypes::Powerup_ShootGun, "ActivaShotgun", WeaponType::ShotGun, "sfx/powerup/findShotgun"},
      {PowerupTypes::Powerup_TripleGun, "ActivaTripleGun", WeaponType::TripleGun,
       "sfx/powerup/findTriplegun"},
      {PowerupTypes::Powerup_Helix, "ActivaHelix", WeaponType::HelixGun, "sfx/powerup/findHelix"},
      {PowerupTypes::Powerup_StopTime, nullptr, WeaponType::NormalGun, nullptr},
      {PowerupTypes::Powerup_Shield, nullptr, WeaponType::NormalGun, nullptr},
  };
  tick();
  auto* source = GameObject::Find("PowerUp Source")->GetComponent<AudioSource>();
  for (const PickupCase& c : cases) {
    // Gun and clip are reset for each row, or a row that does nothing could pass on the result of
    // the one before.
    weapon().setWeaponType(WeaponType::NormalGun);
    source->setClip(nullptr);
    GameObject& item = make("Item");
    item.setTag("Item");
    // The kind is read from this component, so the item is built by hand instead of with
    // touchedBy(), which adds none.
    item.AddComponent<Powerups::Powerup>().type = c.type;
    auto& collider = item.AddComponent<CircleCollider2D>();
    LogCapture log;
    player().OnCollisionEnter2D(Collision2D(*hero->GetComponent<Collider2D>(), collider, {}, glm::vec2(0)));
    EXPECT_EQ(weapon().getWeaponType(), c.weapon) << Powerups::nameOf(c.type);
    if (c.logLine) {
      EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
      ASSERT_NE(source->clip(), nullptr);
      EXPECT_EQ(source->clip()->path(), c.clip);
      EXPECT_TRUE(source->isPlaying());
    } else {
      // The log lines of the weapon pick-ups share this beginning, so one test rules them all out.
      EXPECT_FALSE(log.contains("Activa")) << Powerups::nameOf(c.type);
      EXPECT_EQ(source->clip(), nullptr);
    }
    EXPECT_EQ(player().lifes, 3);
  }
}

TEST_F(PlayerTest, AnItemWithoutAPowerupIsIgnored) {
  tick();
  LogCapture log;
  // The tag alone is not enough: without the component there is no gun, no lost life and no log
  // line.
  touchedBy("Item");
  EXPECT_EQ(weapon().getWeaponType(), WeaponType::NormalGun);
  EXPECT_EQ(player().lifes, 3);
  EXPECT_TRUE(log.lines().empty());
}

// The template's collider meets a real falling ball and the physics reports the hit.
TEST_F(PlayerTest, ABallFallingOnTheHeroTakesALife) {
  pastStartLock();
  GameObject* ball =
      Instantiate(*Resources::Load<GameObject>("Pelota1"), {heroX(), 2, -11}, glm::quat(1, 0, 0, 0));
  // Starting from rest above the hero, the ball drops straight onto it.
  ball->GetComponent<Rigidbody2D>()->setVelocity({0, 0});
  tickFor(1.5);
  EXPECT_EQ(player().lifes, 2);
  EXPECT_EQ(Vida_nueva::num_vidas, 2);
}

}  // namespace
}  // namespace zapt::testing
