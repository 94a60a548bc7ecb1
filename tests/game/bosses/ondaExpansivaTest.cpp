/*
 * Spawns the shock wave prefab with and without a boss in the scene, checking that it follows the
 * boss each frame until its time runs out, and that it neither moves nor expires when there is
 * none.
 */
#include <glm/gtc/quaternion.hpp>

#include "BossScene.hpp"
#include "engine/content/Resources.hpp"

namespace zapt::testing {
namespace {

class ondaExpansivaTest : public BossScene {
 protected:
  static GameObject& wave(glm::vec3 at) {
    return *Instantiate(*Resources::Load<GameObject>("bosses/ondaExpansiva"), at, glm::quat(1, 0, 0, 0));
  }
};

TEST_F(ondaExpansivaTest, RidesUnderTheBossForOnePointSixSeconds) {
  GameObject& b = boss({4, 5});
  tick();
  Ref<GameObject> w = &wave({4, 5, -10});
  tick();
  EXPECT_EQ(w->transform().position(), glm::vec3(4, 3, -13.9f));
  b.transform().setPosition({-6, 0, -11.82f});
  tick();
  EXPECT_EQ(w->transform().position(), glm::vec3(-6, -2, -13.9f));
  // Its first frame counts twice, once on start and once in its update.
  tick(92);
  // 94 frames after the spawn it still lives and after 97 it is gone, around the 96 frames that
  // 1.6 seconds take at 60 a second.
  EXPECT_TRUE(w);
  tick(3);
  EXPECT_FALSE(w);
}

TEST_F(ondaExpansivaTest, WithNoBossItStaysWhereItWasSpawned) {
  Ref<GameObject> w = &wave({1, 2, -10});
  tick(30);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->transform().position(), glm::vec3(1, 2, -10));
}

}  // namespace
}  // namespace zapt::testing
