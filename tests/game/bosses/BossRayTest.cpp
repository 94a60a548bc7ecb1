/*
 * Checks the core boss's ray: how its hit area crosses the field and stops, how the aim and the
 * beam turn towards that area, where a sweep starts and what it costs the hero. The tests share
 * the ray and the hit area that the scene lays out. A sweep runs while raySkill is true, moving
 * the area by one step per FixedUpdate, and the ray clears the flag itself once the area is past
 * the far side.
 */
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "CoreScene.hpp"
#include "engine/content/Resources.hpp"
#include "engine/services/Random.hpp"
#include "game/player/Player.hpp"

namespace zapt::testing {
namespace {

class BossRayTest : public CoreScene {
 protected:
  static glm::vec3 area() { return hitArea().transform().position(); }
  // Sets the area, the direction and the flag by hand instead of calling RaySkill(), which would
  // choose the side itself and start from 27 units out.
  static void sweepFrom(float x, bool towardsRight) {
    hitArea().transform().setPosition({x, BossRay::GOAL_Y, -25});
    ray().leftAttack = towardsRight;
    ray().raySkill = true;
  }
};

struct SweepCase {
  bool towardsRight;
  float from;
  float goal;
};

class BossRaySweep : public BossRayTest, public ::testing::WithParamInterface<SweepCase> {};

// Each physics step takes 2.5 % of the way left: after n steps the remaining way is (0.975)^n of the
// first. It stops on the first step past 22 (or -22), short of its goal.
TEST_P(BossRaySweep, CoversItsShareOfTheWayLeftEachStepAndStopsPastTheFarSide) {
  const auto [towardsRight, from, goal] = GetParam();
  sweepFrom(from, towardsRight);
  int steps = 0;
  float lastMove = 1e9f;
  while (ray().raySkill && steps < 400) {
    const float before = area().x;
    // Stepping the ray directly makes one pass of the loop exactly one step, whatever the frame
    // time. The limit of 400 keeps a sweep that does not end from hanging the test.
    ray().FixedUpdate();
    ++steps;
    // From -23 to 23 the first step leaves 46 * 0.975 = 44.85 to go, so the area stands at -21.85.
    const float expected = goal - (goal - from) * static_cast<float>(std::pow(0.975, steps));
    ASSERT_NEAR(area().x, expected, 1e-3f) << "step " << steps;
    const float move = std::abs(area().x - before);
    EXPECT_LT(move, lastMove) << "it slows as it nears its goal";
    lastMove = move;
  }
  // (0.975)^n * 46 < 1 from the 152nd step on.
  EXPECT_EQ(steps, 152);
  EXPECT_GT(std::abs(area().x), BossRay::OVER_PAST);
  EXPECT_LT(std::abs(area().x), BossRay::GOAL_X);
  const glm::vec3 stopped = area();
  ray().FixedUpdate();
  EXPECT_EQ(area(), stopped);
  EXPECT_EQ(area().y, BossRay::GOAL_Y);
  EXPECT_EQ(area().z, -25) << "the sweep keeps its depth";
}

INSTANTIATE_TEST_SUITE_P(Directions, BossRaySweep,
                         ::testing::Values(SweepCase{true, -23, 23}, SweepCase{false, 23, -23}));

TEST_F(BossRayTest, ItSweepsOncePerPhysicsStepAndItsAimFacesTheHitArea) {
  sweepFrom(-23, true);
  // 30 frames of 1/60 s hold 25 physics steps of 0.02 s.
  tick(30);
  // 0.975^25 is about 0.531, so some 24.4 of the 46 units are left and the area is near -1.43.
  EXPECT_NEAR(area().x, 23 - 46 * std::pow(0.975f, 25), 1e-3f);
  const GameObject& aim = *GameObject::Find("Skill_Ray_boss/Mira");
  const glm::vec3 towards = glm::normalize(area() - aim.transform().position());
  EXPECT_NEAR(glm::dot(aim.transform().forward(), towards), 1, 1e-5f);
}

TEST_F(BossRayTest, TheBeamTurnsToHangItsFootOnTheHitArea) {
  ray().transform().setPosition(JefeCentral::BEAM_AT);
  for (const float x : {-23.0f, -1.5f, 9.0f, 23.0f}) {
    hitArea().transform().setPosition({x, BossRay::GOAL_Y, -25});
    tick();
    const glm::vec3 foot = -beam().transform().up();
    const glm::vec3 towards = glm::normalize(area() - beam().transform().position());
    EXPECT_NEAR(glm::dot(foot, towards), 1, 1e-5f) << x;
    EXPECT_NEAR(beam().transform().forward().z, 1, 1e-5f) << "it stays flat on the screen";
  }
}

TEST_F(BossRayTest, ItsOwnSweepSetsOffFromBeyondTheWallItRunsAwayFrom) {
  for (int seed = 1; seed <= 8; ++seed) {
    Random::InitState(seed);
    // Cleared first, so that the flag checked below can only come from this call.
    ray().raySkill = false;
    ray().RaySkill();
    EXPECT_TRUE(ray().raySkill);
    EXPECT_EQ(area(), glm::vec3(ray().leftAttack ? -27 : 27, -13, 0));
  }
}

// The hero walks into nothing: the sweep runs into him, costs him one heart and goes on.
TEST_F(BossRayTest, TheSweepCostsTheHeroAHeartAsABallDoes) {
  Instantiate(*Resources::Load<GameObject>("Quorl"), {10, -9, -10}, glm::quat(1, 0, 0, 0));
  Instantiate(*Resources::Load<GameObject>("level/Hearts"));
  tick();
  auto* hero = GameObject::Find("Quorl(Clone)")->GetComponent<Player>();
  const int hearts = hero->lifes;
  sweepFrom(-23, true);
  for (int i = 0; i < 200 && ray().raySkill; ++i) tick();
  EXPECT_GT(area().x, 11.5f) << "it went past him";
  EXPECT_EQ(hero->lifes, hearts - 1);
}

}  // namespace
}  // namespace zapt::testing
