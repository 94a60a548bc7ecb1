/*
 * Checks how an enemy bounces off floors, ceilings, side walls and the hero. The tag of what it
 * meets and the side it meets it from decide the bounce: floor and hero launch it to its
 * altura_salto, a ceiling sends it down at the recorded speed, and a side wall is left to the
 * physics material. The record, Enemy::Vel_in, is static and shared by every enemy, so the order
 * in which enemies write it matters.
 */
#include <cmath>

#include "BossScene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/bosses/Enemy.hpp"

namespace zapt::testing {
namespace {

class EnemyTest : public BossScene {
 protected:
  // A round enemy of radius 0.5 moving at `velocity`.
  GameObject& enemy(glm::vec2 at, glm::vec2 velocity, float gravityScale = 0, float altura = -10) {
    GameObject& e = make("Enemy");
    e.transform().setPosition({at, -11});
    auto& b = e.AddComponent<Rigidbody2D>();
    b.setGravityScale(gravityScale);
    b.setConstraints({RigidbodyConstraints2D::FreezeRotation});
    // This material gives the full speed back: an enemy that runs into a side wall at 4 leaves it
    // at -4.
    e.AddComponent<CircleCollider2D>().setSharedMaterial({0, 1});
    e.AddComponent<Enemy>().altura_salto = altura;
    b.setVelocity(velocity);
    return e;
  }
  GameObject& box(glm::vec2 at, glm::vec2 size, const std::string& tag) {
    GameObject& w = wall(at, size);
    w.setTag(tag);
    return w;
  }
  // Frames until `object` moves up (a floor or the hero sent it), or down (a ceiling did).
  void tickUntilRising(GameObject& object) {
    for (int i = 0; i < 300 && body(object).velocity().y <= 0; ++i) tick();
    ASSERT_GT(body(object).velocity().y, 0);
  }
  void tickUntilFalling(GameObject& object) {
    for (int i = 0; i < 300 && body(object).velocity().y >= 0; ++i) tick();
    ASSERT_LT(body(object).velocity().y, 0);
  }
  // The speed that just reaches the height, v = sqrt(2 * g * h). The height must be negative here
  // to cancel the sign of gravity: -10 at scale 1 gives sqrt(196.2), about 14.0.
  static float launch(float altura, float gravityScale) {
    return std::sqrt(altura * 2 * -9.81f * gravityScale);
  }
};

struct FloorCase {
  float vx;
  float gravityScale;
  float altura;
  float sideways;
};

class EnemyFloorBounce : public EnemyTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(EnemyFloorBounce, SendsTheEnemyUpToItsHeightAndAcrossAtThreeInItsDirection) {
  const FloorCase c = GetParam();
  // The box's top is at -1.5, so the enemy of radius 0.5 lands when its centre reaches -1.
  box({0, -2}, {40, 1}, "Pared");
  GameObject& e = enemy({0, 0}, {c.vx, 0}, c.gravityScale, c.altura);
  tickUntilRising(e);
  EXPECT_EQ(body(e).velocity().x, c.sideways);
  EXPECT_NEAR(body(e).velocity().y, launch(c.altura, c.gravityScale), 1e-4f);
  EXPECT_EQ(Enemy::Vel_in, body(e).velocity()) << "the bounce is recorded";
}

// An enemy with no sideways speed goes left, and 0.5 becomes 3 as 2 does: the sign counts, not the
// amount.
INSTANTIATE_TEST_SUITE_P(Directions, EnemyFloorBounce,
                         ::testing::Values(FloorCase{2, 1, -10, 3}, FloorCase{-2, 1, -10, -3},
                                           FloorCase{0, 1, -12, -3}, FloorCase{0.5f, 2.5f, -6, 3}));

struct CeilingCase {
  float climb;
  float fall;
};

class EnemyCeilingBounce : public EnemyTest, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(EnemyCeilingBounce, SendsTheEnemyDownAtTheRecordedSpeedButNeverSlowerThanOne) {
  // The underside is at 0.7 and the enemy's top at 0.5, so it meets the ceiling after 0.2 units.
  // Without gravity it still has its first speed then.
  box({0, 1.2f}, {40, 1}, "Pared");
  GameObject& e = enemy({0, 0}, {1, GetParam().climb});
  tickUntilFalling(e);
  EXPECT_EQ(body(e).velocity(), glm::vec2(1, GetParam().fall));
}

INSTANTIATE_TEST_SUITE_P(Speeds, EnemyCeilingBounce,
                         ::testing::Values(CeilingCase{0.5f, -1}, CeilingCase{0.99f, -1}, CeilingCase{1, -1},
                                           CeilingCase{4, -4}));

TEST_F(EnemyTest, ACeilingBounceUsesTheVelocityTheLastEnemyRecorded) {
  box({0, 1.2f}, {4, 1}, "Pared");
  GameObject& slow = enemy({0, 0}, {0, 0.5f});
  // Created later, so it records its velocity after the slow one in every step.
  enemy({10, 0}, {0, 6});
  tickUntilFalling(slow);
  // Its own 0.5 would have given the least speed, -1. The 6 comes from the other enemy, which
  // touches nothing.
  EXPECT_EQ(body(slow).velocity(), glm::vec2(0, -6));
}

class EnemyHeroBounce : public EnemyTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnemyHeroBounce, LaunchesTheEnemyWithoutRecordingIt) {
  box({0, -2}, {4, 1}, GetParam());
  GameObject& e = enemy({0, 0}, {0, -1}, 1, -8);
  tickUntilRising(e);
  EXPECT_EQ(body(e).velocity().x, -3);
  EXPECT_NEAR(body(e).velocity().y, launch(-8, 1), 1e-4f);
  // A recorded launch would leave a positive y here, as it does after a floor bounce.
  EXPECT_LT(Enemy::Vel_in.y, 0) << "the record is still the fall of the step before";
}

INSTANTIATE_TEST_SUITE_P(Tags, EnemyHeroBounce, ::testing::Values("Player", "escudoQuorl"));

TEST_F(EnemyTest, TouchingTheHeroFromTheSideStillBouncesItUp) {
  // The box's left face is at 0.6, just 0.1 from the enemy's edge, so they meet side on before
  // gravity has pulled it far.
  box({1.6f, 0}, {2, 5}, "Player");
  GameObject& e = enemy({0, 0}, {3, 0}, 1);
  tickUntilRising(e);
  EXPECT_EQ(std::abs(body(e).velocity().x), 3);
  EXPECT_NEAR(body(e).velocity().y, launch(-10, 1), 1e-4f);
}

TEST_F(EnemyTest, ASideWallIsLeftToTheMaterialAndRecorded) {
  box({2, 0}, {1, 40}, "Pared");
  GameObject& e = enemy({0, 0}, {4, 0});
  for (int i = 0; i < 60 && body(e).velocity().x > 0; ++i) tick();
  EXPECT_NEAR(body(e).velocity().x, -4, 1e-3f);
  EXPECT_EQ(body(e).velocity().y, 0);
  EXPECT_EQ(Enemy::Vel_in, body(e).velocity());
}

TEST_F(EnemyTest, AnEnemyWithoutABodyRecordsNothing) {
  GameObject& still = box({0, -2}, {4, 1}, "Pared");
  // The enemy component sits on the box, which has no Rigidbody2D. The ball falls onto it to cause
  // a contact, and the record must still be zero after that.
  still.AddComponent<Enemy>();
  GameObject& ball = make("Falling");
  ball.transform().setPosition({0, 0, -11});
  ball.AddComponent<Rigidbody2D>().setVelocity({0, -3});
  ball.AddComponent<CircleCollider2D>();
  tick(60);
  EXPECT_EQ(Enemy::Vel_in, glm::vec2(0, 0));
}

// A height or gravity of 0 gives a speed of 0, which is raised to 1 so that the enemy does not
// stick to the floor. The size of the height is used because the root of a negative product would
// be NaN.
TEST_F(EnemyTest, LaunchSpeedsThatComeToNothingHopAtOneAndPositiveHeightsCountByTheirSize) {
  EXPECT_EQ(Enemy::launchSpeed(0, 1), 1);
  EXPECT_EQ(Enemy::launchSpeed(-10, 0), 1);
  EXPECT_FLOAT_EQ(Enemy::launchSpeed(7, 1), Enemy::launchSpeed(-7, 1));
  EXPECT_FALSE(std::isnan(Enemy::launchSpeed(7, 1)));
}

}  // namespace
}  // namespace zapt::testing
