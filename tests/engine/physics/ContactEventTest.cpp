/*
 * Checks who hears of a contact, how often, with which values and at what point of the step.
 * Scenes are built from floors and balls whose probes log each event first and then run the test's
 * hook, which is how a test acts from inside a delivery. A step moves and solves the bodies before
 * handlers run, so a handler sees the velocity after the impact, while the collision itself still
 * carries the speed before it. Two balls dropped from one height give several deliveries in one
 * step, used to see what a throw or a removal does to the rest.
 */
#include <cmath>
#include <stdexcept>

#include "PhysicsTest.hpp"

namespace zapt::testing {
namespace {

class ContactEventTest : public PhysicsTest {};

TEST_F(ContactEventTest, ACircleDroppedOnAFloorGetsOneCollisionEnterWithTheNormalFacingEachSide) {
  GameObject& ground = floor();
  GameObject& dropped = ball({0, 3});
  // The ball's underside starts 2.5 above the floor, so it lands after about 0.71 s at 7.0 units
  // per second. The other 1.3 s would expose a repeated enter event while it rests.
  tick(120);

  const auto& ballHits = probe(dropped).collisions;
  ASSERT_EQ(ballHits.size(), 1u);
  EXPECT_EQ(ballHits[0].other.get(), &ground);
  EXPECT_EQ(ballHits[0].otherCollider.get(), ground.GetComponent<Collider2D>());
  EXPECT_GT(ballHits[0].first.normal.y, 0.99f);
  EXPECT_NEAR(ballHits[0].first.point.y, 0.0f, 0.02f);
  // It was falling at about sqrt(2 g 2.5) when it struck.
  EXPECT_NEAR(ballHits[0].relativeVelocity.y, -std::sqrt(2 * g() * 2.5f), 0.25f);

  // The same contact seen from the floor: normal and relative velocity both change sign, so a
  // handler can read them as its own side's view.
  const auto& floorHits = probe(ground).collisions;
  ASSERT_EQ(floorHits.size(), 1u);
  EXPECT_EQ(floorHits[0].other.get(), &dropped);
  EXPECT_LT(floorHits[0].first.normal.y, -0.99f);
  EXPECT_NEAR(floorHits[0].relativeVelocity.y, std::sqrt(2 * g() * 2.5f), 0.25f);

  EXPECT_NEAR(position(dropped).y, 0.5f, 0.02f);
  EXPECT_NEAR(body(dropped).velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(body(dropped).velocity().y, 0.0f, 1e-5f);
  EXPECT_TRUE(probe(dropped).triggers.empty());
}

TEST_F(ContactEventTest, AHandlerSeesThePostSolveVelocityAndTheVelocityItSetsIsTheOneTheNextStepStartsFrom) {
  floor();
  GameObject& dropped = ball({0, 3});
  Rigidbody2D& rb = body(dropped);
  // A value no fall here could reach, so the test fails if the handler never stored one.
  glm::vec2 seen{-99.0f};
  probe(dropped).onCollision = [&](const Collision2D&) {
    seen = rb.velocity();
    rb.setVelocity({1, 7});
  };
  ASSERT_TRUE(tickUntilCollision(probe(dropped)));
  // The floor has already stopped the fall when the handler runs.
  EXPECT_NEAR(seen.y, 0.0f, g() * 0.02f);
  EXPECT_EQ(rb.velocity(), glm::vec2(1, 7));

  glm::vec2 atNextStep{0.0f};
  // FixedUpdate runs ahead of the solve and must still find (1, 7). After that step gravity has
  // taken 0.196, leaving about 6.804.
  probe(dropped).onFixedUpdate = [&] { atNextStep = rb.velocity(); };
  tickOneStep(probe(dropped));
  EXPECT_EQ(atNextStep, glm::vec2(1, 7));
  EXPECT_NEAR(rb.velocity().y, 7 - g() * 0.02f, 1e-4f);
  EXPECT_FLOAT_EQ(rb.velocity().x, 1.0f);
}

class RelaunchedFromTheFloor : public ContactEventTest, public ::testing::WithParamInterface<float> {};

TEST_P(RelaunchedFromTheFloor, PeaksAtTheHeightItsLaunchSpeedWasWorkedOutFor) {
  // What a bouncing ball does on each landing: a launch speed for a chosen height.
  const float gravityScale = GetParam();
  const float height = 6;
  floor();
  GameObject& bouncing = ball({0, 2});
  Rigidbody2D& rb = body(bouncing);
  rb.setGravityScale(gravityScale);
  float launchedFrom = 0;
  probe(bouncing).onCollision = [&](const Collision2D&) {
    // Height is measured from where the handler ran, since a landing need not leave the centre at
    // exactly 0.5. The ball has bounciness 0, so the rise comes from this velocity alone: 15.3
    // units per second at gravity scale 2.
    launchedFrom = position(bouncing).y;
    rb.setVelocity({rb.velocity().x, std::sqrt(height * 2 * g() * gravityScale)});
  };
  ASSERT_TRUE(tickUntilCollision(probe(bouncing)));
  float peak = launchedFrom;
  // The handler has just set an upward velocity, so the loop is entered, and it ends on the first
  // frame that finds the ball falling.
  while (rb.velocity().y >= 0) {
    tick();
    peak = std::max(peak, position(bouncing).y);
  }
  EXPECT_NEAR(peak - launchedFrom, height, 0.01f * height);
}

INSTANTIATE_TEST_SUITE_P(GravityScales, RelaunchedFromTheFloor, ::testing::Values(1.0f, 2.0f));

TEST_F(ContactEventTest, AShotMovedByItsTransformThroughAHangingBallFiresOneTriggerEnterOnEachSide) {
  GameObject& target = ball({0, 3}, 0.5f, 0, "Target");
  body(target).setIsKinematic(true);
  GameObject& shot = make("Shot");
  Rigidbody2D& shotBody = shot.AddComponent<Rigidbody2D>();
  shotBody.setGravityScale(0);
  // With y frozen, steps leave to code the very axis that Translate moves below.
  shotBody.setConstraints({RigidbodyConstraints2D::FreezePositionY, RigidbodyConstraints2D::FreezeRotation});
  BoxCollider2D& box = shot.AddComponent<BoxCollider2D>();
  box.setSize({0.2f, 1});
  box.setIsTrigger(true);
  shot.AddComponent<PhysicsProbe>();

  // Sixty moves of 0.2 end at 12. The shapes overlap while the shot's centre is between 2 and 4,
  // about ten frames, yet one enter event per side is allowed. At most two moves fall between
  // steps, too little to jump over the target.
  for (int frame = 0; frame < 60; ++frame) {
    shot.transform().Translate({0, 0.2f, 0});
    tick();
  }
  EXPECT_NEAR(position(shot).y, 12.0f, 1e-3f);
  EXPECT_EQ(position(shot).x, 0.0f);
  ASSERT_EQ(probe(target).triggers.size(), 1u);
  EXPECT_EQ(probe(target).triggers[0].get(), &shot);
  ASSERT_EQ(probe(shot).triggers.size(), 1u);
  EXPECT_EQ(probe(shot).triggers[0].get(), &target);
  EXPECT_TRUE(probe(target).collisions.empty());
  EXPECT_TRUE(probe(shot).collisions.empty());
  EXPECT_EQ(position(target), glm::vec2(0, 3));
}

TEST_F(ContactEventTest, ACollisionOnAChildColliderReachesTheChildAndTheBodyOnTheParent) {
  GameObject& ground = floor();
  GameObject& parent = make("Parent");
  parent.transform().setPosition({0, 3, 0});
  parent.AddComponent<Rigidbody2D>();
  parent.AddComponent<PhysicsProbe>();
  GameObject& child = make("Foot");
  child.transform().SetParent(&parent.transform(), false);
  // The body is on the parent and the circle on the child, one unit lower. The child's centre
  // rests at 0.5, which puts the parent at 1.5.
  child.transform().setLocalPosition({0, -1, 0});
  child.AddComponent<CircleCollider2D>();
  child.AddComponent<PhysicsProbe>();
  tick(120);

  EXPECT_EQ(probe(child).collisions.size(), 1u);
  EXPECT_EQ(probe(parent).collisions.size(), 1u);
  EXPECT_EQ(probe(ground).collisions.size(), 1u);
  // The child's circle carries the parent: it rests one unit above the circle's bottom.
  EXPECT_NEAR(position(parent).y, 1.5f, 0.02f);
  EXPECT_EQ(child.GetComponent<Collider2D>()->attachedRigidbody(), &body(parent));
}

TEST_F(ContactEventTest, AHandlerThatThrowsEndsItsStepsDeliveriesAndNoneComesLate) {
  GameObject& ground = floor();
  GameObject* twins[] = {&ball({-2, 3}, 0.5f, 0, "Left"), &ball({2, 3}, 0.5f, 0, "Right")};
  // The probe logs the hit before calling this, so the floor's list holds one entry even though
  // the handler throws. The exception leaves through tick().
  probe(ground).onCollision = [](const Collision2D&) { throw std::runtime_error("handler failed"); };
  bool thrown = false;
  for (int frame = 0; frame < 120 && !thrown; ++frame) {
    try {
      tick();
    } catch (const std::runtime_error&) {
      thrown = true;
    }
  }
  ASSERT_TRUE(thrown);
  probe(ground).onCollision = nullptr;
  // Which twin was told before the throw is left open. What counts is that neither list grows
  // afterwards and that both balls still come to rest on the floor.
  const size_t heard[] = {probe(*twins[0]).collisions.size(), probe(*twins[1]).collisions.size()};
  tick(30);
  EXPECT_EQ(probe(ground).collisions.size(), 1u);
  for (int i : {0, 1}) {
    EXPECT_EQ(probe(*twins[i]).collisions.size(), heard[i]) << twins[i]->name();
    EXPECT_NEAR(position(*twins[i]).y, 0.5f, 0.02f) << twins[i]->name();
  }
}

// The ways a handler can take the other twin's collider out of play while its event is still
// waiting.
enum class Removal { DestroyObject, DestroyCollider, DisableCollider, DeactivateObject };

class RemovedInsideAHandler : public ContactEventTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovedInsideAHandler, GetsNoLaterEventOfTheSameStep) {
  GameObject& ground = floor();
  // Twins land in the same step; the floor removes whichever it did not hear about first.
  GameObject* twins[] = {&ball({-2, 3}, 0.5f, 0, "Left"), &ball({2, 3}, 0.5f, 0, "Right")};
  // Counters live outside the objects, so they can be read after a twin has been destroyed.
  int hits[] = {0, 0};
  for (int i : {0, 1}) probe(*twins[i]).onCollision = [&hits, i](const Collision2D&) { ++hits[i]; };
  int removed = -1;
  probe(ground).onCollision = [&](const Collision2D& c) {
    // Acts on the first hit alone; a second one would otherwise remove the twin that should stay.
    if (removed >= 0) return;
    removed = &c.gameObject() == twins[0] ? 1 : 0;
    GameObject& gone = *twins[removed];
    switch (GetParam()) {
      case Removal::DestroyObject:
        Destroy(&gone);
        break;
      case Removal::DestroyCollider:
        Destroy(gone.GetComponent<Collider2D>());
        break;
      case Removal::DisableCollider:
        gone.GetComponent<Collider2D>()->setEnabled(false);
        break;
      case Removal::DeactivateObject:
        gone.SetActive(false);
        break;
    }
  };
  ASSERT_TRUE(tickUntilCollision(probe(ground)));
  ASSERT_GE(removed, 0);
  // The dropped pair must be silent on both sides: the floor hears of one twin, and the removed
  // one hears nothing.
  EXPECT_EQ(probe(ground).collisions.size(), 1u);
  EXPECT_EQ(hits[1 - removed], 1);
  EXPECT_EQ(hits[removed], 0);
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovedInsideAHandler,
                         ::testing::Values(Removal::DestroyObject, Removal::DestroyCollider,
                                           Removal::DisableCollider, Removal::DeactivateObject));

}  // namespace
}  // namespace zapt::testing
