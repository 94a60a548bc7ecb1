/*
 * Plays the first-generation hero on the title level and checks its shots, power-ups, walk, hits,
 * time stop and game over. The fixture loads the level, adds the heart icons and the result board,
 * and runs one frame so that the hero starts with them present. Tests hold keys or hand the hero
 * collisions, and then compare spawned names, layers and the static heart counter. Most depend on
 * timers, so the frames run before an action matter as much as those after it.
 */
#include <algorithm>

#include "KeyboardLevel.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/TextFile.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/player/lectura_teclado.hpp"
#include "game/powerups/Powerup.hpp"

namespace zapt::testing {
namespace {

using Powerups::PowerupTypes;

// The classic title (build index 0), where the first-generation hero stands, with the three heart
// icons and a result board for its hits.
class lectura_tecladoTest : public KeyboardLevel {
 protected:
  // The board and hearts must exist before the closing tick, because the hero's start hides the
  // board and the hits look hearts up by name. The hearts stand at x -16, -12 and -8.
  lectura_tecladoTest() {
    load("Pantalla0");
    GameObject* heartTemplate = Resources::Load<GameObject>("Vida Anim");
    for (int i = 1; i <= 3; ++i) {
      GameObject* heart = Instantiate(*heartTemplate, {-20.0f + 4 * i, 12, -4}, glm::quat(1, 0, 0, 0));
      heart->setName(Vida_nueva::heartName(i));
    }
    board = &make("ResultBoard");
    board->setTag("pointsResult");
    tick();
  }

  lectura_teclado& keys() const { return *hero().GetComponent<lectura_teclado>(); }
  float heroX() const { return hero().transform().position().x; }
  static bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // Space goes down for the frame of the shot; the names of what that frame spawned.
  std::vector<std::string> shoot() {
    // Releasing the key afterwards matters: a held Space fires once, so the next call needs a
    // fresh press.
    hold(Key::Space);
    std::vector<std::string> spawned = spawnedOver(1);
    release(Key::Space);
    return spawned;
  }
  // The first touch meets an item with no Powerup on it. The component and its type are added
  // after that, and the collision is handed over again so that the hero reads the type.
  void pickUp(PowerupTypes type) {
    GameObject& item = touchedBy("Item", "PowerUp");
    item.AddComponent<Powerups::Powerup>().type = type;
    touchedAgainBy(item);
  }
  void touchedAgainBy(GameObject& item) {
    // The hero's own collider goes first and the item's second, as the hero's handler receives
    // them.
    const Collision2D collision(*hero().GetComponent<Collider2D>(), *item.GetComponent<Collider2D>(), {},
                                glm::vec2(0));
    keys().OnCollisionEnter2D(collision);
  }
  // A ball on the move, with a body.
  GameObject& rollingBall() {
    GameObject& ball = make("Bola");
    ball.setTag("Pelota");
    ball.transform().setPosition({10, 0, -11});
    Rigidbody2D& body = ball.AddComponent<Rigidbody2D>();
    // Without gravity the ball keeps its velocity, so a change in it comes from the code under
    // test.
    body.setGravityScale(0);
    body.setVelocity({3, 1});
    return ball;
  }
  static std::string layerOf(const GameObject& object) {
    return Project::current().layerName(object.layer());
  }

  Ref<GameObject> board;
};

TEST_F(lectura_tecladoTest, StartHidesTheBoardAndClearsTheGameOverFlag) {
  EXPECT_FALSE(board->activeSelf());
  EXPECT_FALSE(lectura_teclado::finDeJuego);
  EXPECT_EQ(keys().shotsLeft(), lectura_teclado::ALLOWANCE);
}

struct ShotGap {
  int frames;
  bool fires;
};
class SpaceShotGap : public lectura_tecladoTest, public ::testing::WithParamInterface<ShotGap> {};

// A second press fires only once more than 0.35 s (21 frames) have passed since the last shot.
TEST_P(SpaceShotGap, FiresOnlyPastTheInterval) {
  // Half a second of waiting is more than the 0.35 s interval, so the first shot is not held back.
  tick(30);
  ASSERT_TRUE(has(shoot(), "balaPeque(Clone)"));
  // The frame of the second shot is part of the gap, hence the one less: for 22 frames, 21 idle
  // ones and the shot's own.
  tick(GetParam().frames - 1);
  EXPECT_EQ(has(shoot(), "balaPeque(Clone)"), GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Frames, SpaceShotGap,
                         ::testing::Values(ShotGap{20, false}, ShotGap{21, false}, ShotGap{22, true}));

TEST_F(lectura_tecladoTest, HoldingSpaceFiresOnce) {
  tick(30);
  hold(Key::Space);
  const std::vector<std::string> spawned = spawnedOver(90);
  // Ninety frames are 1.5 s, several times the interval, so it is the missing new press that
  // prevents more shots.
  EXPECT_EQ(std::count(spawned.begin(), spawned.end(), "balaPeque(Clone)"), 1);
}

// The shot stops the walk; a held arrow restarts it once more than 0.1 s has gone by, so the hero
// stands on the 6 frames of that tenth and the frame that sees it over, and steps on the next.
TEST_F(lectura_tecladoTest, AShotStandsTheHeroStillForATenthOfASecond) {
  tick(30);
  hold(Key::Right);
  tick(10);
  float before = heroX();
  tick();
  EXPECT_NEAR(heroX() - before, lectura_teclado::WALK_STEP, 1e-4) << "right walks toward larger x";
  shoot();
  const float stood = heroX();
  for (int frame = 1; frame <= 7; ++frame) {
    tick();
    EXPECT_FLOAT_EQ(heroX(), stood) << "frame " << frame << " after the shot";
  }
  tick();
  EXPECT_NEAR(heroX() - stood, lectura_teclado::WALK_STEP, 1e-4);
}

TEST_F(lectura_tecladoTest, RightAndLeftHeldTogetherWalkRight) {
  tick(30);
  hold(Key::Left);
  hold(Key::Right);
  const float start = heroX();
  // The first of the 11 frames starts the walk without a step, which leaves 10 steps.
  tick(11);
  EXPECT_NEAR(heroX() - start, 10 * lectura_teclado::WALK_STEP, 1e-3);
}

// One power-up's row: the name its shots spawn, how many of them one shot gives, and how many
// shots pass before the plain one.
struct Allowance {
  PowerupTypes type;
  const char* special;
  long perShot;
  int specialShots;
};
class PowerupAllowance : public lectura_tecladoTest, public ::testing::WithParamInterface<Allowance> {};

// The allowance counts shots: the shot that finds it spent is a plain one and ends the power-up.
TEST_P(PowerupAllowance, SpecialShotsThenAPlainOneThenPlainForGood) {
  const Allowance& a = GetParam();
  tick(30);
  pickUp(a.type);
  for (int shot = 1; shot <= a.specialShots; ++shot) {
    const std::vector<std::string> spawned = shoot();
    EXPECT_EQ(std::count(spawned.begin(), spawned.end(), a.special), a.perShot) << "shot " << shot;
    // Longer than the shot interval, so that the next press is refused by nothing but the
    // allowance.
    tick(30);
  }
  // The first plain shot is the one that finds the allowance spent; the second shows that the
  // power-up does not come back.
  for (int plain = 0; plain < 2; ++plain) {
    const std::vector<std::string> spawned = shoot();
    EXPECT_EQ(spawned, std::vector<std::string>{"balaPeque(Clone)"});
    tick(30);
  }
  // The allowance is full again when the power-up ends, ready for the next one.
  EXPECT_EQ(keys().shotsLeft(), lectura_teclado::ALLOWANCE);
}

// The machine gun spawns the plain bullet's name, so only the number tells its shots apart: 3 a
// shot against 1.
INSTANTIATE_TEST_SUITE_P(
    Guns, PowerupAllowance,
    ::testing::Values(Allowance{PowerupTypes::Powerup_TripleGun, "triple2(Clone)", 1, 4},
                      Allowance{PowerupTypes::Powerup_ShootGun, "efecto_escopeta(Clone)", 1, 4},
                      Allowance{PowerupTypes::Powerup_MachineGun, "balaPeque(Clone)", 3, 5}));

TEST_F(lectura_tecladoTest, TheShotgunBlastGoesOnTheBlastLayerAboveTheMuzzle) {
  tick(30);
  pickUp(PowerupTypes::Powerup_ShootGun);
  shoot();
  const std::vector<GameObject*> blasts = named("efecto_escopeta(Clone)");
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(layerOf(*blasts[0]), "Disparos");
  const glm::vec3 hero = this->hero().transform().position();
  // The blast lands 0.75 - 0.3 = 0.45 to the right of the hero.
  EXPECT_NEAR(blasts[0]->transform().position().x, hero.x + 0.75f - 0.3f, 1e-4);
  EXPECT_NEAR(blasts[0]->transform().position().y, hero.y + 8, 1e-4);
}

TEST_F(lectura_tecladoTest, XAndCFireTheirOwnShotsAboveTheHead) {
  tick(30);
  hold(Key::X);
  const std::vector<std::string> bullets = spawnedOver(30);
  // Shots fall on frames 1, 8, 15, 22 and 29 of the 30. Six frames are exactly 0.1 s, which is not
  // yet more than it.
  release(Key::X);
  // Held for 0.5 s: one at once, then one each time more than 0.1 s has passed (every 7 frames).
  EXPECT_EQ(std::count(bullets.begin(), bullets.end(), "Bullet"), 5);
  hold(Key::C);
  const std::vector<std::string> blasts = spawnedOver(60);
  // C held for a full second gives one blast, where X held goes on firing.
  EXPECT_EQ(std::count(blasts.begin(), blasts.end(), "Escopeta"), 1);
}

struct Grace {
  double apart;
  int heartsLost;
};
class GraceTime : public lectura_tecladoTest, public ::testing::WithParamInterface<Grace> {};

TEST_P(GraceTime, BallsTouchingTheHeroCostHeartsOutsideTheTwoSeconds) {
  tickFor(2.1);  // the level's start counts as a hit
  touchedBy("Pelota");
  // At 1 s apart the second touch falls within the two seconds and costs nothing, leaving 2
  // hearts; at 2.5 s it counts and leaves 1. Neither row reaches 0, so the game goes on.
  tickFor(GetParam().apart);
  touchedBy("Pelota");
  EXPECT_EQ(Vida_nueva::num_vidas, 3 - GetParam().heartsLost);
  EXPECT_FALSE(lectura_teclado::finDeJuego);
}

INSTANTIATE_TEST_SUITE_P(Apart, GraceTime, ::testing::Values(Grace{1.0, 1}, Grace{2.5, 2}));

TEST_F(lectura_tecladoTest, AHitTakesTheTopHeartThroughItsVanishing) {
  tickFor(2.1);
  touchedBy("Jefe");
  EXPECT_EQ(Vida_nueva::num_vidas, 2);
  ASSERT_TRUE(lectura_teclado::animVida);
  EXPECT_TRUE(lectura_teclado::animVida->GetBool("perder"));
  EXPECT_EQ(&lectura_teclado::animVida->gameObject(), GameObject::Find("Vida_3"));
  // The counter drops at the hit, but the heart object stays until its vanishing has played, so
  // its absence is checked only after a wait.
  tickFor(3);
  EXPECT_EQ(GameObject::Find("Vida_3"), nullptr);
  EXPECT_NE(GameObject::Find("Vida_2"), nullptr);
}

TEST_F(lectura_tecladoTest, TheLastHeartFreezesTheSceneAndShowsTheBoardFourSecondsLater) {
  // With one heart left, the single hit below is the losing one.
  Vida_nueva::setVida(1);
  GameObject& ball = rollingBall();
  tickFor(2.1);
  touchedBy("Pelota");
  EXPECT_TRUE(lectura_teclado::finDeJuego);
  EXPECT_EQ(Vida_nueva::num_vidas, 0);
  EXPECT_EQ(layerOf(ball), "PelotaDetenida");
  EXPECT_EQ(ball.GetComponent<Rigidbody2D>()->velocity(), glm::vec2(0));
  tick();
  EXPECT_EQ(hero().GetComponent<Rigidbody2D>(), nullptr) << "the hero lies where it fell";
  EXPECT_TRUE(shoot().empty()) << "no shots once the level is over";
  // The two frames above and these 3.8 s make about 3.83 s since the hit; the next 0.2 s pass the
  // four.
  tickFor(3.8);
  EXPECT_FALSE(board->activeSelf());
  tickFor(0.2);
  EXPECT_TRUE(board->activeSelf());
  // The counter is back at 3 by the time the board shows, ready for another game.
  EXPECT_EQ(Vida_nueva::num_vidas, 3);
}

TEST_F(lectura_tecladoTest, TheTimeStopHoldsTheBallsThreeSecondsFromTheFirstPickUp) {
  GameObject& ball = rollingBall();
  tick();
  pickUp(PowerupTypes::Powerup_StopTime);
  EXPECT_EQ(layerOf(ball), "PelotaDetenida");
  EXPECT_TRUE(keys().timeStopped());
  ASSERT_EQ(named("time_efect(Clone)").size(), 1u);
  EXPECT_FLOAT_EQ(named("time_efect(Clone)")[0]->transform().position().z, -22);
  tickFor(1);
  pickUp(PowerupTypes::Powerup_StopTime);
  // This is 2.9 s after the first pick-up, and the 0.2 s below makes 3.1. Had the second pick-up
  // started the time again, the balls would stay held until 4 s.
  tickFor(1.9);
  EXPECT_EQ(layerOf(ball), "PelotaDetenida");
  tickFor(0.2);
  EXPECT_EQ(layerOf(ball), "Pelotas");
  EXPECT_FALSE(keys().timeStopped());
  const glm::vec2 v = ball.GetComponent<Rigidbody2D>()->velocity();
  // The ball does not get its old velocity (3, 1) back: it leaves at speed 2 to either side, with
  // no vertical part.
  EXPECT_EQ(std::abs(v.x), 2.0f);
  EXPECT_EQ(v.y, 0.0f);
}

TEST_F(lectura_tecladoTest, ReturnOnTheTitleStartsLevelOneWithFreshLives) {
  hold(Key::Return);
  tick();
  EXPECT_EQ(engine().scene().name(), "Pantalla1");
  EXPECT_EQ(engine().scene().buildIndex(), 1);
  // Leaving the title writes the lives file, from which the triple-shot levels build their hearts.
  EXPECT_EQ(TextFile::ReadFirstLine("vidas.txt"), "3");
}

}  // namespace
}  // namespace zapt::testing
