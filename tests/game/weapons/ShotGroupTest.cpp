/*
 * Checks volleys, groups whose child shots fly on their own paths. The triple templates must
 * spread evenly, and a group must live exactly as long as it has a shot left. Shots are looked up
 * by their child names, so those names in the templates have to stay as they are.
 */
#include <string>

#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "game/weapons/ShotGroup.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class ShotGroupTest : public GameTest {
 protected:
  GameObject& volley(const std::string& templatePath) {
    return *Instantiate(*Resources::Load<GameObject>(templatePath), {0, 0, -10}, glm::quat(1, 0, 0, 0));
  }
  static glm::vec3 shotAt(GameObject& group, const std::string& name) {
    return group.transform().Find(name)->position();
  }
};

class TripleVolley : public ShotGroupTest, public ::testing::WithParamInterface<const char*> {};

// Both volleys climb 0.8 a frame; the outer shots spread a quarter of that to either side.
TEST_P(TripleVolley, SpreadsItsOuterShotsToEitherSide) {
  GameObject& group = volley(GetParam());
  // One frame runs before the starting points are read, so the differences below cover ten full
  // steps.
  tick();
  const glm::vec3 left0 = shotAt(group, "Izquierda");
  const glm::vec3 centre0 = shotAt(group, "Centro");
  const glm::vec3 right0 = shotAt(group, "Derecha");
  tick(10);
  const glm::vec3 left = shotAt(group, "Izquierda") - left0;
  const glm::vec3 centre = shotAt(group, "Centro") - centre0;
  const glm::vec3 right = shotAt(group, "Derecha") - right0;
  EXPECT_NEAR(centre.y, 8, 1e-3);
  EXPECT_NEAR(centre.x, 0, 1e-4);
  // Ten frames climb 8 units, so an outer shot moves about 2 sideways, and 2 / 8 is the quarter.
  EXPECT_NEAR(left.x / left.y, -0.25, 0.01);
  EXPECT_NEAR(right.x / right.y, 0.25, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Templates, TripleVolley, ::testing::Values("tripleNuevo", "triple2"));

TEST_F(ShotGroupTest, TheVolleyGoesOnceItsLastShotHasEnded) {
  Ref<GameObject> group = &volley("tripleNuevo");
  GameObject& block = make("Block");
  block.setTag("BloqueDuro");
  block.transform().setPosition({0, 6, -10});
  // At 0.8 a frame the shots reach the block in about seven frames, spread by less than 2 units,
  // so a width of 20 stops all three.
  block.AddComponent<BoxCollider2D>().setSize({20, 1});
  tick(20);
  EXPECT_FALSE(group);
}

TEST_F(ShotGroupTest, StaysWhileAnyOfItsShotsFlies) {
  Ref<GameObject> group = &volley("tripleNuevo");
  Destroy(&group->transform().Find("Izquierda")->gameObject());
  Destroy(&group->transform().Find("Centro")->gameObject());
  tick(5);
  ASSERT_TRUE(group);
  // Two of the three shots were destroyed, and the one left over keeps the group alive.
  EXPECT_EQ(group->transform().childCount(), 1);
}

}  // namespace
}  // namespace zapt::testing
