/*
 * Checks the two filters that let colliders pass through each other: the project's layer matrix
 * and a per-pair ignore list. Each test drops or rests a ball on a floor and tells from the probes
 * and the ball's height whether contact was made. Both filters are also changed while the shapes
 * touch, which must end a contact that already exists.
 */
#include "PhysicsTest.hpp"

namespace zapt::testing {
namespace {

// Looked up by name in the current project, so the tests do not depend on the order of its layers.
int layer(const std::string& name) { return Project::current().layerIndex(name); }

class LayerFilterTest : public PhysicsTest {};

struct LayerCase {
  const char* ball;
  const char* floor;
  bool lands;
};

class LayerMatrix : public LayerFilterTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, DecidesWhetherABallLandsOrFallsThrough) {
  GameObject& ground = floor();
  ground.setLayer(layer(GetParam().floor));
  GameObject& dropped = ball({0, 2});
  dropped.setLayer(layer(GetParam().ball));
  // In 1.5 s an unhindered ball falls about 11 units from y = 2, far past the -5 that counts as
  // having gone through.
  tick(90);
  EXPECT_EQ(probe(dropped).collisions.size(), GetParam().lands ? 1u : 0u);
  EXPECT_EQ(probe(ground).collisions.size(), GetParam().lands ? 1u : 0u);
  if (GetParam().lands) {
    EXPECT_NEAR(position(dropped).y, 0.5f, 0.02f);
  } else {
    EXPECT_LT(position(dropped).y, -5.0f);
  }
}

// The fixture project lets TestA and TestB pass through each other.
INSTANTIATE_TEST_SUITE_P(Layers, LayerMatrix,
                         ::testing::Values(LayerCase{"TestA", "TestB", false},
                                           LayerCase{"TestB", "TestA", false},
                                           LayerCase{"TestA", "TestA", true},
                                           LayerCase{"Default", "TestB", true}));

TEST_F(LayerFilterTest, IgnoreCollisionLetsOnlyThatPairPassThrough) {
  GameObject& upper = floor(0, 40, "Upper");
  GameObject& lower = floor(-3, 40, "Lower");
  GameObject& dropped = ball({0, 2});
  Collider2D& ballShape = *dropped.GetComponent<Collider2D>();
  Physics2D::IgnoreCollision(ballShape, *upper.GetComponent<Collider2D>());
  // Asked with the arguments swapped, because the pair has no order. The ball should then pass the
  // top at 0 and rest on the one at -3, with its centre at -2.5.
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(*upper.GetComponent<Collider2D>(), ballShape));
  tick(120);
  EXPECT_TRUE(probe(upper).collisions.empty());
  ASSERT_EQ(probe(dropped).collisions.size(), 1u);
  EXPECT_EQ(probe(dropped).collisions[0].other.get(), &lower);
  EXPECT_NEAR(position(dropped).y, -2.5f, 0.02f);
}

TEST_F(LayerFilterTest, IgnoringAPairThatTouchesEndsTheContactAndUndoingItBeginsANewOne) {
  GameObject& ground = floor();
  GameObject& dropped = ball({0, 0.5f});
  // Without gravity the ball stays in place while the pair is ignored, so the shapes still touch
  // when the filter is lifted and a second enter event can follow.
  body(dropped).setGravityScale(0);
  tick(5);
  ASSERT_EQ(probe(dropped).collisions.size(), 1u);
  Collider2D& a = *dropped.GetComponent<Collider2D>();
  Collider2D& b = *ground.GetComponent<Collider2D>();
  Physics2D::IgnoreCollision(a, b);
  tick(5);
  Physics2D::IgnoreCollision(a, b, false);
  EXPECT_FALSE(Physics2D::GetIgnoreCollision(a, b));
  tick(5);
  EXPECT_EQ(probe(dropped).collisions.size(), 2u);
}

class LayerChange : public LayerFilterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LayerChange, TakesEffectAtTheNextStep) {
  const bool ballChanges = GetParam();
  GameObject& ground = floor();
  GameObject& resting = ball({0, 0.5f});
  GameObject& keeps = ballChanges ? ground : resting;
  GameObject& changes = ballChanges ? resting : ground;
  // One object gets its layer now while the other keeps its initial one, a pairing that still
  // collides. The later change completes the TestA and TestB pair, from the ball's side or the
  // floor's.
  keeps.setLayer(layer(ballChanges ? "TestB" : "TestA"));
  tick(30);
  ASSERT_NEAR(position(resting).y, 0.5f, 0.02f);
  changes.setLayer(layer(ballChanges ? "TestA" : "TestB"));
  tickOneStep(probe(resting));
  // On the floor it would still read 0; in free fall it has gained one step of gravity.
  EXPECT_NEAR(body(resting).velocity().y, -g() * 0.02f, 1e-3f);
  tick(60);
  EXPECT_LT(position(resting).y, -2.0f);
}

INSTANTIATE_TEST_SUITE_P(WhoChanges, LayerChange, ::testing::Bool());

}  // namespace
}  // namespace zapt::testing
