/*
 * Checks a transform's conversions between local and world space, its rotations and its parenting,
 * with expected values worked out by hand. Vectors are compared through near, because rotation
 * arithmetic leaves small rounding errors. Rotations are compared exactly where a call must change
 * nothing.
 */
#include <glm/gtc/epsilon.hpp>

#include "support/EngineTest.hpp"

namespace zapt {
namespace {

::testing::AssertionResult near(glm::vec3 a, glm::vec3 b) {
  // The tolerance applies to each component separately, not to the distance between the points.
  if (glm::all(glm::epsilonEqual(a, b, 1e-4f))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

class TransformTest : public testing::EngineTest {};

TEST_F(TransformTest, AHalfTurnAboutTheVerticalAxisPointsTheOwnXAxisAlongWorldMinusX) {
  Transform& t = make().transform();
  t.setEulerAngles({0, 180, 0});
  EXPECT_TRUE(near(t.right(), {-1, 0, 0}));
  t.Translate({2, 0, 0});  // own axes
  EXPECT_TRUE(near(t.position(), {-2, 0, 0}));
  t.Translate({2, 0, 0}, Space::World);
  EXPECT_TRUE(near(t.position(), {0, 0, 0}));
}

TEST_F(TransformTest, ChildrenFollowRotatedAndScaledParents) {
  Transform& parent = make("P").transform();
  Transform& child = make("C").transform();
  child.SetParent(&parent);
  child.setLocalPosition({1, 0, 0});
  parent.setPosition({10, 5, 0});
  parent.setEulerAngles({0, 0, 90});
  parent.setLocalScale({2, 2, 1});
  // Scale applies first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns to (0,
  // 2, 0) and lands on (10, 7, 0).
  EXPECT_TRUE(near(child.position(), {10, 7, 0}));
  EXPECT_TRUE(near(child.lossyScale(), {2, 2, 1}));
  child.setPosition({0, 0, 0});
  // The inverse path: (0, 0, 0) minus the parent's place is (-10, -5, 0), turned back by 90
  // degrees (-5, 10, 0), and halved (-2.5, 5, 0).
  EXPECT_TRUE(near(child.localPosition(), {-2.5f, 5, 0}));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
  Transform& parent = make("P").transform();
  parent.setPosition({3, 0, 0});
  Transform& child = make("C").transform();
  child.setPosition({5, 1, 0});
  child.SetParent(&parent);
  EXPECT_TRUE(near(child.position(), {5, 1, 0}));
  EXPECT_TRUE(near(child.localPosition(), {2, 1, 0}));
  // With false the local numbers stay, so the old local (2, 1, 0) becomes the world position and
  // the object moves.
  child.SetParent(nullptr, false);
  EXPECT_TRUE(near(child.position(), {2, 1, 0}));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  // The comparison is on the angles themselves, so 270 must come back as 270 and not as the
  // equivalent -90.
  const glm::vec3 cases[] = {{0, 0, 0}, {0, 180, 0}, {0, 0, 45}, {30, 60, 90}, {0, 0, 270}};
  for (glm::vec3 e : cases) {
    EXPECT_TRUE(near(eulerFromQuat(quatFromEuler(e)), e)) << e.x << " " << e.y << " " << e.z;
  }
}

TEST_F(TransformTest, SettingTheOwnXAxisTurnsTheShortestWayRound) {
  Transform& t = make().transform();
  // (-1, 0, 0) is opposite to the unrotated x axis, where a shortest turn has no unique axis.
  const glm::vec3 cases[] = {{0, 1, 0}, {-1, 0, 0}, {3, -4, 0}, {1, 0, 0}, {0, 0, 2}};
  for (glm::vec3 direction : cases) {
    t.setRight(direction);
    EXPECT_TRUE(near(t.right(), glm::normalize(direction))) << direction.x << " " << direction.y;
  }
  // Within the screen's plane it only ever turns about z.
  t.setRight({3, -4, 0});
  // The loop left the x axis on world z. A forward of (0, 0, 1) shows that the turn is measured
  // from the unrotated pose, not from the previous one.
  EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
  const glm::quat before = t.rotation();
  t.setRight({0, 0, 0});
  EXPECT_EQ(t.rotation(), before) << "no direction, no turn";
}

TEST_F(TransformTest, LookingAtAPointTurnsTheOwnZAxisOntoItKeepingYUp) {
  Transform& t = make().transform();
  t.setPosition({1, 2, -25});
  // The third and fourth targets lie straight below and above, where the view direction is
  // parallel to y and y-up alone cannot settle the roll.
  const glm::vec3 targets[] = {{10, -13, 0}, {-23, -13, -25}, {1, -13, -25}, {1, 20, -25}, {1, 2, 5}};
  for (glm::vec3 target : targets) {
    t.LookAt(target);
    EXPECT_TRUE(near(t.forward(), glm::normalize(target - t.position()))) << target.x << " " << target.y;
  }
  t.LookAt({5, 2, 0});
  EXPECT_NEAR(t.up().y, 1, 1e-5f) << "level targets leave it upright";
  const glm::quat before = t.rotation();
  t.LookAt(t.position());
  EXPECT_EQ(t.rotation(), before);
}

}  // namespace
}  // namespace zapt
