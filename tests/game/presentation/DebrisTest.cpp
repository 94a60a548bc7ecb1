#include <glm/geometric.hpp>

#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Random.hpp"
#include "game/presentation/Debris.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class DebrisTest : public GameTest {
 protected:
  static std::vector<SpriteRenderer*> chips() {
    std::vector<SpriteRenderer*> found;
    for (const auto& o : Scene::current()->objects()) {
      if (o->name() == "Chip" && !o->destroying()) found.push_back(o->GetComponent<SpriteRenderer>());
    }
    return found;
  }
};

// The chips are a picture only: they draw none of the game's random numbers, fly apart, fall and
// fade, and are gone when their time is up.
TEST_F(DebrisTest, ChipsFlyApartFadeAndGoWithoutTouchingTheRandomNumbers) {
  Random::InitState(7);
  const int expected = Random::Range(0, 1000000);
  Random::InitState(7);
  Debris::burst({2, 3, -11}, 1, Color{1, 0.5f, 0.5f, 1});
  tick();
  const auto made = chips();
  ASSERT_EQ(made.size(), 8u);
  tick(10);
  float lowest = 3;
  for (SpriteRenderer* chip : made) {
    EXPECT_GT(glm::distance(chip->transform().position(), glm::vec3(2, 3, -11)), 0.5f);
    EXPECT_LT(chip->color.a, 1);
    EXPECT_FLOAT_EQ(chip->color.g, 0.5f);
    lowest = std::min(lowest, chip->transform().position().y);
  }
  EXPECT_LT(lowest, 3);
  EXPECT_EQ(Random::Range(0, 1000000), expected);
  tick(30);
  EXPECT_TRUE(chips().empty());
}

}  // namespace
}  // namespace zapt::testing
