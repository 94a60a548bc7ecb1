/*
 * Checks when and where the shooting ball fires, and that shots pass through it. Its own shots are
 * found in the running scene by name, and a rise in their number across one tick marks the frame
 * of firing. Gravity is off, so the ball does not fall while the clock runs.
 */
#include "BallScene.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "game/balls/DisparoEnemigo.hpp"
#include "game/balls/PelotaDispara.hpp"

namespace zapt::testing {
namespace {

class PelotaDisparaTest : public BallScene {
 protected:
  static std::vector<GameObject*> enemyShots() {
    std::vector<GameObject*> found;
    for (GameObject* o : Scene::current()->objects()) {
      if (o->name() == PelotaDispara::SHOT_NAME && !o->destroying()) found.push_back(o);
    }
    return found;
  }
  GameObject& shooter(glm::vec2 at) {
    GameObject& s = ball(at, 0.8f, "PelotaDispara");
    body(s).setGravityScale(0);
    return s;
  }
};

TEST_F(PelotaDisparaTest, StartedAtTenItFiresFirstJustAfterTwelveThenEveryTwoSecondsAndAPart) {
  tick(599);
  shooter({2, 6});
  tick();  // its start, at game time 10
  ASSERT_NEAR(Time::time(), 10, 1e-9);
  std::vector<int> fired;
  // Shots come 121 frames apart, so a fourth would fall on frame 1084, past the end of this loop.
  for (int frame = 601; frame <= 1000; ++frame) {
    const size_t before = enemyShots().size();
    tick();
    if (enemyShots().size() > before) fired.push_back(frame);
  }
  // 12 s is frame 720; the first frame after it is 721, and each next one more than 120 frames on.
  EXPECT_EQ(fired, (std::vector<int>{721, 842, 963}));
}

TEST_F(PelotaDisparaTest, ItsShotAppearsFourUnitsBelowItInFrontOfThePlay) {
  GameObject& s = shooter({-3, 7});
  tick(125);
  const auto shots = enemyShots();
  ASSERT_EQ(shots.size(), 1u);
  ASSERT_NE(shots[0]->GetComponent<DisparoEnemigo>(), nullptr);
  // The shot has fallen a few frames since it appeared under the ball.
  const glm::vec3 at = shots[0]->transform().position();
  EXPECT_FLOAT_EQ(at.x, position(s).x);
  // For a ball at 7 the shot must be between 2.5 and 3: it has begun to fall, but by less than
  // five steps of 0.1.
  EXPECT_GT(at.y, position(s).y - 4 - 0.1f * 5);
  EXPECT_LT(at.y, position(s).y - 4);
  EXPECT_FLOAT_EQ(at.z, PelotaDispara::SHOT_DEPTH);
}

TEST_F(PelotaDisparaTest, ShotsOfEveryKindPassThroughItUnharmed) {
  Ref<GameObject> s = &shooter({0, 0});
  tick();
  for (const char* tag : {"Flecha", "Gancho", "Escopeta", "Helix"}) {
    Ref<GameObject> hit = &shot({0, 0}, tag);
    tick(3);
    Destroy(hit.get());
    tick();
  }
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->transform().localScale().x, 0.8f);
  // Enemy shots carry this tag too, but the test lasts 17 frames, far short of the ball's first
  // one.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pelota").size(), 1u);
}

}  // namespace
}  // namespace zapt::testing
