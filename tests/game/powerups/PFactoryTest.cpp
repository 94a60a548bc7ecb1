/*
 * Checks when the pick-up factory drops and what it drops. One test runs the clock and counts the
 * live clones in the scene; the other calls PowerupSpawn directly, thousands of times, and
 * compares the spread of kinds and positions with even odds.
 */
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/powerups/PFactory.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class PFactoryTest : public GameTest {
 protected:
  static int dropsOnTheField() {
    int count = 0;
    for (GameObject* object : Scene::current()->objects())
      count += object->name().ends_with("(Clone)") && !object->destroying();
    return count;
  }
  static GameObject* lastDrop() {
    GameObject* last = nullptr;
    for (GameObject* object : Scene::current()->objects()) {
      if (object->name().ends_with("(Clone)") && !object->destroying()) last = object;
    }
    return last;
  }
};

TEST_F(PFactoryTest, DropsAPickUpSevenSecondsAfterItStartsAndEverySevenSecondsAfter) {
  make("Factory").AddComponent<Powerups::PFactory>();
  // 415 frames are 6.92 s, and the ten that follow reach 7.08 s, so the first drop must come
  // between the two checks.
  tick(7 * 60 - 5);
  EXPECT_EQ(dropsOnTheField(), 0);
  tick(10);
  ASSERT_EQ(dropsOnTheField(), 1);
  Ref<GameObject> first = lastDrop();
  tick(7 * 60 - 10);
  EXPECT_EQ(lastDrop(), first.get());
  // The first drop's own 7 s are over as the second comes.
  tick(10);
  EXPECT_FALSE(first);
  EXPECT_EQ(dropsOnTheField(), 1);
}

// The range stops one short: the helix never falls from the sky.
TEST_F(PFactoryTest, DropsOnlyTheFirstFiveKindsAtWholeXFromMinus24To19) {
  constexpr int DROPS = 5000;
  Powerups::PFactory& factory = make("Factory").AddComponent<Powerups::PFactory>();
  // No frame runs between the spawns, so nothing falls or expires and the start positions can be
  // compared exactly.
  for (int i = 0; i < DROPS; ++i) factory.PowerupSpawn();

  std::map<std::string, int> kinds;
  std::set<float> xs;
  for (GameObject* object : Scene::current()->objects()) {
    if (!object->name().ends_with("(Clone)")) continue;
    ++kinds[object->name()];
    const glm::vec3 at = object->transform().position();
    xs.insert(at.x);
    EXPECT_EQ(at.y, 9.2f);
    EXPECT_EQ(at.z, -20.0f);
  }
  EXPECT_EQ(kinds.count("Powerup_Helix(Clone)"), 0u);
  ASSERT_EQ(kinds.size(), 5u);
  // Four standard deviations: sqrt(5000 * 0.2 * 0.8) is about 28.3, and four times that is about
  // 113.
  for (const auto& [name, count] : kinds) EXPECT_NEAR(count, DROPS / 5, 114) << name;
  // From -24 to 19 inclusive there are 19 + 24 + 1 = 44 whole values.
  ASSERT_EQ(xs.size(), 44u);
  EXPECT_EQ(*xs.begin(), -24.0f);
  EXPECT_EQ(*xs.rbegin(), 19.0f);
  for (float x : xs) EXPECT_EQ(x, std::floor(x));
}

}  // namespace
}  // namespace zapt::testing
