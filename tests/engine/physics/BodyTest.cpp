/*
 * Drives single bodies and pairs through whole frames and checks how velocity, constraints, scale,
 * mass, copying and removal show up in the transform. Tests build objects with the fixture's
 * helpers, set up the body, let tick() run frames of 1/60 s and read the result back. Physics
 * advances in steps of 0.02 s, so a frame holds one step or none, and 30 frames hold about 25.
 * Exact comparisons mark values that no step may touch; tolerances allow for a step more or less.
 */
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "PhysicsTest.hpp"
#include "engine/core/Time.hpp"

namespace zapt::testing {
namespace {

class BodyTest : public PhysicsTest {};

struct Throw {
  float gravityScale;
  float height;
};

class ThrownUp : public BodyTest, public ::testing::WithParamInterface<Throw> {};

TEST_P(ThrownUp, PeaksWithinOnePercentOfTheHeightItWasThrownFor) {
  const auto [gravityScale, height] = GetParam();
  GameObject& thrown = ball({0, 0});
  Rigidbody2D& rb = body(thrown);
  rb.setGravityScale(gravityScale);
  // From v² = 2gh under the scaled gravity. For scale 2 and height 5 this is sqrt(196.2), about
  // 14.0 units per second.
  const float launch = std::sqrt(2 * g() * height * gravityScale);
  rb.setVelocity({0, launch});
  // Time up and down again plus half a second, so the ball is surely below its start at the end.
  // For scale 2 and height 5: 1.43 s + 0.5 s gives 115 frames.
  const int frames = static_cast<int>((2 * launch / (g() * gravityScale) + 0.5f) * 60);
  float peak = 0;
  for (int frame = 0; frame < frames; ++frame) {
    tick();
    peak = std::max(peak, position(thrown).y);
  }
  EXPECT_NEAR(peak, height, 0.01f * height);
  EXPECT_LT(position(thrown).y, 0.0f);  // and it came down again
}

INSTANTIATE_TEST_SUITE_P(GravityScales, ThrownUp,
                         ::testing::Values(Throw{1, 1}, Throw{1, 5}, Throw{2, 1}, Throw{2, 5},
                                           Throw{0.5f, 12}));

TEST_F(BodyTest, AFrozenYHoldsUnderGravityWhileATransformWriteStillMovesIt) {
  GameObject& hung = ball({0, 5});
  Rigidbody2D& rb = body(hung);
  rb.setConstraints({RigidbodyConstraints2D::FreezePositionY});
  rb.setVelocity({1, 0});
  // Half a second at 1 unit per second gives x = 0.5. The 0.03 margin is wider than the 0.02
  // covered in one step, while y must not change by even a rounding error.
  tick(30);
  EXPECT_EQ(position(hung).y, 5.0f);
  EXPECT_EQ(rb.velocity().y, 0.0f);
  EXPECT_NEAR(position(hung).x, 0.5f, 0.03f);  // x stays free

  hung.transform().setPosition({0, 8, 0});
  tick(30);
  EXPECT_EQ(position(hung).y, 8.0f);
  EXPECT_EQ(rb.velocity().y, 0.0f);
}

struct StepMotion {
  glm::vec2 velocity;
  float spin;  // degrees per second
};

class WrittenBetweenSteps : public BodyTest, public ::testing::WithParamInterface<StepMotion> {};

// A step writes back only what it moved: what code wrote to the rest must stand as written, and
// what it moved must start from where code put the body.
TEST_P(WrittenBetweenSteps, StandsWhereTheStepDoesNotMoveTheBodyAndIsWhereItsMovesStart) {
  const auto [velocity, spin] = GetParam();
  GameObject& moved = ball({0, 5});
  Rigidbody2D& rb = body(moved);
  rb.setGravityScale(0);
  rb.setVelocity(velocity);
  rb.setAngularVelocity(spin);
  tick(10);
  // Teleports between steps, so the next step must start from here and not from the pose it last
  // computed. For velocity (2, -1) and spin 90, one step leads to (3.04, 6.98) and just under 31.8
  // degrees.
  moved.transform().setPosition({3, 7, 0});
  moved.transform().setEulerAngles({0, 0, 30});
  tickOneStep(probe(moved));
  EXPECT_NEAR(position(moved).x, 3 + velocity.x * 0.02f, 1e-4f);
  EXPECT_NEAR(position(moved).y, 7 + velocity.y * 0.02f, 1e-4f);
  EXPECT_NEAR(moved.transform().eulerAngles().z, 30 + spin * 0.02f, 0.05f);  // less the drag
  tick(10);
  EXPECT_EQ(position(moved), rb.position());
}

INSTANTIATE_TEST_SUITE_P(Motions, WrittenBetweenSteps,
                         ::testing::Values(StepMotion{{0, 0}, 0}, StepMotion{{2, 0}, 0},
                                           StepMotion{{0, 0}, 90}, StepMotion{{2, -1}, 90}));

TEST_F(BodyTest, ABodyFrozenInPlaceStandsLikeAWallForABallThatHitsIt) {
  GameObject& frozen = ball({0, 0}, 0.5f, 1, "Frozen");
  // Gravity stays on for this body, since the frozen y has to hold it up as well.
  body(frozen).setConstraints(
      {RigidbodyConstraints2D::FreezePositionX, RigidbodyConstraints2D::FreezePositionY});
  GameObject& hitter = ball({-3, 0}, 0.5f, 1, "Hitter");
  body(hitter).setGravityScale(0);
  body(hitter).setVelocity({4, 0});
  // The centres are 3 apart and touch at 1, so the hit comes after 2 units, or 0.5 s. The
  // remaining second would reveal a second collision, and with bounciness 1 the full speed has to
  // come back.
  tick(90);
  EXPECT_EQ(probe(hitter).collisions.size(), 1u);
  EXPECT_EQ(position(frozen), glm::vec2(0, 0));
  EXPECT_NEAR(body(hitter).velocity().x, -4.0f, 0.08f);
}

TEST_F(BodyTest, TheConstraintsSetterReplacesTheWholeSet) {
  GameObject& spun = ball({0, 0});
  Rigidbody2D& rb = body(spun);
  rb.setGravityScale(0);
  rb.setConstraints({RigidbodyConstraints2D::FreezeRotation});
  rb.setAngularVelocity(90);
  tick(30);
  EXPECT_EQ(spun.transform().eulerAngles().z, 0.0f);

  rb.setConstraints({RigidbodyConstraints2D::FreezePositionX, RigidbodyConstraints2D::FreezePositionY});
  EXPECT_EQ(rb.constraints(),
            (std::vector{RigidbodyConstraints2D::FreezePositionX, RigidbodyConstraints2D::FreezePositionY}));
  rb.setAngularVelocity(90);
  rb.setVelocity({3, 3});
  // Half a second at 90 degrees per second turns it nearly 45 degrees, drag included, so 30 is a
  // loose bound. Had FreezeRotation survived the second call, the angle would still be 0.
  tick(30);
  EXPECT_GT(spun.transform().eulerAngles().z, 30.0f);  // rotation is free now
  EXPECT_EQ(position(spun), glm::vec2(0, 0));

  rb.setConstraints({});
  EXPECT_TRUE(rb.constraints().empty());
  rb.setVelocity({3, 0});
  tick(30);
  EXPECT_GT(position(spun).x, 1.0f);
}

TEST_F(BodyTest, ABodyRemovedLeavesAStaticColliderAndOneAddedAgainFallsOn) {
  GameObject& first = ball({0, 3}, 0.5f, 0, "First");
  tick(10);
  Destroy(&body(first));
  tick();
  ASSERT_EQ(first.GetComponent<Rigidbody2D>(), nullptr);
  const glm::vec2 held = position(first);
  GameObject& second = ball({0, 6}, 0.5f, 0, "Second");
  // The second ball drops straight onto the first, whose collider must still be there without a
  // body. Two radii of 0.5 put its centre one unit above the held one.
  tick(90);
  EXPECT_EQ(position(first), held);
  ASSERT_EQ(probe(second).collisions.size(), 1u);
  EXPECT_EQ(probe(second).collisions[0].other.get(), &first);
  EXPECT_NEAR(position(second).y, held.y + 1, 0.02f);

  first.AddComponent<Rigidbody2D>();
  // Half a second of free fall covers about 1.2 units, enough to pass the one unit asked for
  // below.
  tick(30);
  EXPECT_LT(position(first).y, held.y - 1);
  EXPECT_EQ(first.GetComponent<Collider2D>()->attachedRigidbody(), first.GetComponent<Rigidbody2D>());
}

TEST_F(BodyTest, TimeScaleZeroFreezesTheWorld) {
  GameObject& falling = ball({0, 10});
  tick(20);
  const glm::vec2 where = position(falling);
  const glm::vec2 speed = body(falling).velocity();
  const int steps = probe(falling).fixedSteps;
  Time::setTimeScale(0);
  // A full second of frames goes by, yet with scaled time at zero no fixed step may run, which the
  // probe's unchanged counter shows.
  tick(60);
  EXPECT_EQ(position(falling), where);
  EXPECT_EQ(body(falling).velocity(), speed);
  EXPECT_EQ(probe(falling).fixedSteps, steps);
  Time::setTimeScale(1);
  tick(5);
  EXPECT_LT(position(falling).y, where.y);
}

TEST_F(BodyTest, ACopyKeepsBodyTypeConstraintsAndVelocity) {
  GameObject& original = ball({0, 0});
  Rigidbody2D& rb = body(original);
  rb.setIsKinematic(true);
  rb.setConstraints({RigidbodyConstraints2D::FreezeRotation});
  rb.setGravityScale(0.5f);
  rb.setVelocity({2, 3});
  tick(10);
  GameObject* copy = Instantiate(original, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  Rigidbody2D& copied = body(*copy);
  EXPECT_EQ(copied.bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(copied.constraints(), std::vector{RigidbodyConstraints2D::FreezeRotation});
  EXPECT_EQ(copied.gravityScale(), 0.5f);
  EXPECT_EQ(copied.velocity(), glm::vec2(2, 3));
  // Half a second should move the copy by (1, 1.5). The ratio of the two does not depend on how
  // many steps ran, so it gets a tight bound, and gravity leaking in through the 0.5 scale would
  // spoil it.
  tick(30);
  // Kinematic: the velocity alone moves it, at 2 by 3 units per second for the steps of half a second.
  const glm::vec2 moved = position(*copy) - glm::vec2(5, 0);
  EXPECT_NEAR(moved.x / moved.y, 2.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(moved.x, 1.0f, 0.05f);
}

TEST_F(BodyTest, MassComesFromTheCollidersAreasAndDensitiesUnderTheObjectsScale) {
  GameObject& block = make("Block");
  Rigidbody2D& rb = block.AddComponent<Rigidbody2D>();
  BoxCollider2D& box = block.AddComponent<BoxCollider2D>();
  box.setSize({2, 1});
  box.setDensity(3);
  // Area 2 times density 3, read without a tick: collider setters must reach the mass at once.
  EXPECT_NEAR(rb.mass(), 6.0f, 1e-4f);
  CircleCollider2D& circle = block.AddComponent<CircleCollider2D>();
  // The offset moves the circle off the box but adds no mass. Its default radius of 0.5 and
  // density of 1 contribute pi / 4.
  circle.setOffset({3, 0});
  EXPECT_NEAR(rb.mass(), 6.0f + glm::pi<float>() / 4, 1e-4f);
  Destroy(&circle);
  tick();
  EXPECT_NEAR(rb.mass(), 6.0f, 1e-4f);
  block.transform().setLocalScale({2, 2, 0});
  // Two frames last longer than 0.02 s and so include at least one step; a single frame may have
  // none. Doubling both sides makes the area, and with it the mass, four times as large.
  tick(2);
  EXPECT_NEAR(rb.mass(), 24.0f, 1e-3f);
}

TEST_F(BodyTest, TheScaleAppliesToTheShapeAndAScaleChangeReshapesIt) {
  floor();
  GameObject& grown = ball({0, 3});
  grown.transform().setLocalScale({2, 2, 0});
  // Radius 0.5 scaled by 2 rests with its centre at 1.0; the later scale of 3 lifts it to 1.5.
  tick(90);
  EXPECT_NEAR(position(grown).y, 1.0f, 0.02f);
  grown.transform().setLocalScale({3, 1, 1});  // a circle takes the larger scale
  tick(60);
  EXPECT_NEAR(position(grown).y, 1.5f, 0.02f);
}

TEST_F(BodyTest, AKinematicBodyMovesByItsVelocityAloneAndPushesADynamicOne) {
  GameObject& pusher = ball({0, 0}, 0.5f, 0, "Pusher");
  body(pusher).setIsKinematic(true);
  body(pusher).setVelocity({2, 0});
  GameObject& pushed = ball({2, 0}, 0.5f, 0, "Pushed");
  body(pushed).setGravityScale(0);
  // The pusher touches after 0.5 s at x = 1 and goes on to 2, so the other ball has to end at 3 or
  // beyond. The pusher's own path must show neither gravity nor recoil.
  tick(60);
  EXPECT_NEAR(position(pusher).x, 2.0f, 0.05f);
  EXPECT_EQ(position(pusher).y, 0.0f);
  EXPECT_EQ(probe(pushed).collisions.size(), 1u);
  EXPECT_GT(position(pushed).x, 2.9f);
}

TEST_F(BodyTest, AStaticColliderMovedByCodeTakesItsShapeAlong) {
  GameObject& ground = floor(0, 4);
  GameObject& resting = ball({0, 0.5f});
  tick(30);
  ASSERT_NEAR(position(resting).y, 0.5f, 0.02f);
  // The floor spanned x from -2 to 2 and now spans 8 to 12, leaving nothing under the ball. It
  // falls about 1.2 units in the next half second.
  ground.transform().setPosition({10, -0.5f, 0});
  tick(30);
  EXPECT_LT(position(resting).y, -0.5f);
}

TEST_F(BodyTest, ATurningBodyTurnsItsTransformAboutZAndKeepsItsZ) {
  GameObject& spun = ball({0, 0});
  spun.transform().setPosition({0, 0, -11});
  Rigidbody2D& rb = body(spun);
  // Without gravity the spin is the sole motion. Drag takes roughly ANGULAR_DAMPING of it over the
  // second, so the mean speed, and thus the angle, loses half that share.
  rb.setGravityScale(0);
  rb.setAngularVelocity(90);
  tick(60);
  // A second of 90 degrees a second, less the editor's default angular drag.
  EXPECT_NEAR(spun.transform().eulerAngles().z, 90.0f * (1 - Physics2D::ANGULAR_DAMPING / 2), 2.0f);
  EXPECT_EQ(spun.transform().position().z, -11.0f);
}

}  // namespace
}  // namespace zapt::testing
