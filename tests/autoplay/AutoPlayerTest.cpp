#include <cmath>

#include "autoplay/AutoPlayer.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/balls/Pelota.hpp"
#include "game/flow/Pause.hpp"
#include "game/player/PlayerScene.hpp"
#include "game/weapons/Weapon.hpp"

namespace zapt::testing {
namespace {

class AutoPlayerTest : public PlayerScene {
 protected:
  AutoPlayerTest() { AutoPlayer::attachToHero(); }

  static constexpr float HERO_HEIGHT = 5;

  // A ball that stays where it is put, or moves only as its velocity says.
  GameObject& ball(glm::vec2 at, glm::vec2 velocity = glm::vec2(0), float radius = 1.2f) {
    GameObject& b = make("Pelota");
    b.setTag("Pelota");
    b.transform().setPosition({at, -11});
    auto& body = b.AddComponent<Rigidbody2D>();
    body.setBodyType(RigidbodyType2D::Kinematic);
    body.setVelocity(velocity);
    b.AddComponent<CircleCollider2D>().setRadius(radius);
    return b;
  }

  // One of the game's balls at the end of its line: the smallest size, hopping lowest.
  GameObject& lastOfALine(glm::vec2 at, glm::vec2 velocity) {
    GameObject* b = Instantiate(*Resources::Load<GameObject>("Pelota1"), {at, -11}, glm::quat(1, 0, 0, 0));
    auto* pelota = b->GetComponent<Pelota>();
    pelota->setTamaño(LAST_SIZE);
    pelota->setAltura(LAST_HOP);
    b->GetComponent<Rigidbody2D>()->setVelocity(velocity);
    return *b;
  }
  static constexpr float LAST_SIZE = 0.343f;
  static constexpr float LAST_HOP = -6;
};

TEST_F(AutoPlayerTest, ItJoinsTheHeroOnce) {
  AutoPlayer::attachToHero();
  EXPECT_EQ(hero->GetComponents<AutoPlayer>().size(), 1u);
}

// The referee sets the ball rolling sideways at the start; the bot catches up with it and fires.
TEST_F(AutoPlayerTest, ItWalksUnderABallAndFires) {
  GameObject& target = ball({8, 6});
  tickFor(2.5);
  EXPECT_LT(std::fabs(target.transform().position().x - (heroX() + AutoPlayer::AIM_OFFSET)), 1.2f);
  EXPECT_TRUE(Controller::firtsTouch);
  EXPECT_GT(hero->GetComponent<Weapon>()->getTimeLastShot(), Player::MOVE_LOCK);
}

// A small ball rolling on the floor stands between the hero and the only ball worth a shot: he
// waits on his side rather than walk through it.
TEST_F(AutoPlayerTest, ItDoesNotWalkThroughABallOnTheFloor) {
  pastStartLock();
  const float x0 = heroX();
  ball({x0 + 10, 6});
  GameObject& low = ball({x0 + 4, FLOOR_TOP + 1.3f});
  tickFor(1);
  EXPECT_LT(heroX(), low.transform().position().x - (1 + 1.2f));
  EXPECT_EQ(player().lifes, 3);
}

// What the balls touch is worked out afresh at every look: once the ball in his way is gone, he
// walks on to the one worth a shot.
TEST_F(AutoPlayerTest, HeWalksOnOnceTheBallInHisWayIsGone) {
  pastStartLock();
  const float x0 = heroX();
  GameObject& target = ball({x0 + 10, 6});
  GameObject& low = ball({x0 + 4, FLOOR_TOP + 1.3f});
  tickFor(1);
  ASSERT_LT(heroX(), low.transform().position().x - (1 + 1.2f));
  Destroy(&low);
  tickFor(1.5);
  EXPECT_LT(std::fabs(target.transform().position().x - (heroX() + AutoPlayer::AIM_OFFSET)), 1.2f);
  EXPECT_EQ(player().lifes, 3);
}

// With nothing to shoot he still does not wait in a corner, where a ball off the wall would trap him.
TEST_F(AutoPlayerTest, ItLeavesACorner) {
  pastStartLock();
  const float bound = player().clampedIzquierda;
  hero->transform().setPosition({bound, hero->transform().position().y, hero->transform().position().z});
  tickFor(0.5);
  EXPECT_GE(heroX(), bound + AutoPlayer::CORNER_ROOM - AutoPlayer::UNDER_TOLERANCE);
}

TEST_F(AutoPlayerTest, ItStepsAwayFromABallAboutToLandOnIt) {
  pastStartLock();
  const float x0 = heroX();
  GameObject& falling = ball({x0 + 0.5f, 2}, {0, -14});
  for (int i = 0; i < 30; ++i) {
    tick();
    if (std::fabs(falling.transform().position().y - hero->transform().position().y) < 1) break;
  }
  // Clear of the ball's radius and the hero's half width by the time it comes down.
  EXPECT_GT(std::fabs(heroX() - falling.transform().position().x), 1.2f + 1);
  EXPECT_LT(heroX(), x0);
  EXPECT_EQ(player().lifes, 3);
}

// A thorn flies a fixed step a frame whatever its body says: he sees the volley coming down and
// stands clear of every thorn.
TEST_F(AutoPlayerTest, ItKeepsClearOfAThornVolley) {
  pastStartLock();
  const float x0 = heroX();
  const GameObject& volley = *Resources::Load<GameObject>("bosses/Pinchos");
  Instantiate(volley, {x0, 4, volley.transform().position().z}, glm::quat(1, 0, 0, 0));
  tickFor(1.5);
  EXPECT_NE(heroX(), x0);
  EXPECT_EQ(player().lifes, 3);
}

// Shots appear level with his head: a ball hovering just over it, below them, is out of their
// reach, so he keeps the gun for something he can hit.
TEST_F(AutoPlayerTest, ItHoldsFireAtABallBelowWhereShotsAppear) {
  pastStartLock();
  ball({heroX() + AutoPlayer::AIM_OFFSET, FLOOR_TOP + HERO_HEIGHT + 0.6f}, glm::vec2(0), 0.3f);
  tickFor(1);
  EXPECT_FALSE(Controller::firtsTouch);
  EXPECT_EQ(player().lifes, 3);
}

// A ball at the end of its line hops barely over his head. Caught between one rolling his way and
// the bound, he has to burst it or slip under it at the top of a hop; there is no waiting it out.
TEST_F(AutoPlayerTest, ItGetsOutFromBetweenALowHopperAndTheBound) {
  pastStartLock();
  const float bound = player().clampedDerecha;
  const glm::vec3 at = hero->transform().position();
  hero->transform().setPosition({bound, at.y, at.z});
  Ref<GameObject> hopper = &lastOfALine({bound - 4, FLOOR_TOP + 1}, {2, 0});
  tickFor(4);
  EXPECT_EQ(player().lifes, 3);
  EXPECT_TRUE(!hopper || heroX() < hopper->transform().position().x) << "still cornered";
}

// The stink boss floats to his burping spot with no collider at all: there is nothing to shoot.
TEST_F(AutoPlayerTest, ItHoldsFireAtABossThatNothingCanTouch) {
  pastStartLock();
  GameObject& boss = make("Boss");
  boss.setTag("Jefe");
  boss.transform().setPosition({heroX() + AutoPlayer::AIM_OFFSET, 2, -11.82f});
  tickFor(1);
  EXPECT_FALSE(Controller::firtsTouch);
}

// What touches is the collider, wherever it sits on its object.
TEST_F(AutoPlayerTest, ItAimsAtABallsColliderWhereverItSits) {
  GameObject& target = ball({-4, 6});
  target.GetComponent<CircleCollider2D>()->setOffset({8, 0});
  tickFor(2.5);
  EXPECT_LT(std::fabs(target.transform().position().x + 8 - (heroX() + AutoPlayer::AIM_OFFSET)), 1.2f);
  EXPECT_TRUE(Controller::firtsTouch);
}

// At a person's pace he looks only every so often; in between he walks on to the place he chose,
// even when the ball he went for has gone elsewhere.
TEST_F(AutoPlayerTest, AtAPersonsPaceHeKeepsToHisLastChoiceBetweenLooks) {
  AutoPlayer::reactionTime = 1;
  pastStartLock();
  const float x0 = heroX();
  GameObject& target = ball({x0 + 10, 6});
  int frames = 0;
  for (; heroX() == x0 && frames < 90; ++frames) tick();
  ASSERT_LE(frames, 61) << "he sets off at his next look";
  target.transform().setPosition({x0 - 10, 6, -11});
  const float x1 = heroX();
  tickFor(0.5);
  EXPECT_GT(heroX(), x1 + 1) << "still walking to where the ball was";
}

// A paused game switches the controls off, and the bot has no other way to act.
TEST_F(AutoPlayerTest, ItPlaysOnlyThroughTheControls) {
  pastStartLock();
  Pause::setStoped(false);
  controller().setEnabled(false);
  const float x = heroX();
  ball({x + 8, 6});
  tickFor(1);
  EXPECT_FLOAT_EQ(heroX(), x);
  EXPECT_FALSE(Controller::firtsTouch);
  EXPECT_TRUE(controller().isRightPushed());
}

}  // namespace
}  // namespace zapt::testing
