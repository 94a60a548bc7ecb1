/*
 * Checks the siege sky in two parts: the fireballs_asedio component, which drops a fireball from
 * one of two templates at a steady interval, and the fireball itself, which moves a fixed step
 * each frame until its time is up. A scene with nothing but the dropper keeps other objects out of
 * the counts.
 */
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "engine/content/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "game/bosses/fireball.hpp"
#include "game/bosses/fireballs_asedio.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class fireballs_asedioTest : public GameTest {
 protected:
  fireballs_asedioTest() {
    engine().replaceScene(Json::parse(R"({
      "name": "Sky",
      "objects": [{
        "name": "BolasDeFuego",
        "components": [{"type": "fireballs_asedio", "fireball_1": {"template": "bosses/fireball_1"},
                        "fireball_2": {"template": "bosses/fireball_2"}}]
      }]
    })"),
                          "sky", -1);
  }
  static std::vector<fireball*> flames() { return Scene::current()->componentsOf<fireball>(); }
};

TEST_F(fireballs_asedioTest, DropsOneFireballEverySevenSecondsFromEitherTemplate) {
  std::set<std::string> seen;
  for (int drop = 0; drop < 12; ++drop) {
    // Seven seconds are 420 frames, and the drop comes on the frame after. Each round counts from
    // the last drop, so the timer has to start afresh every time.
    tick(420);
    EXPECT_TRUE(flames().empty()) << "not on the boundary frame";
    tick();
    ASSERT_EQ(flames().size(), 1u) << "drop " << drop;
    GameObject& flame = flames()[0]->gameObject();
    // The first ten characters of "fireball_1(Clone)" are the template's name.
    const GameObject* tmpl = Resources::Load<GameObject>("bosses/" + flame.name().substr(0, 10));
    ASSERT_NE(tmpl, nullptr) << flame.name();
    EXPECT_EQ(flame.transform().position(), tmpl->transform().position()) << "from its template's place";
    seen.insert(flame.name());
    Destroy(&flame);
  }
  // Which template is dropped is not fixed, so twelve drops give both the chance to turn up.
  EXPECT_EQ(seen, (std::set<std::string>{"fireball_1(Clone)", "fireball_2(Clone)"}));
}

TEST_F(fireballs_asedioTest, AFireballSlidesItsStepEachFrameAndBurnsOutAfterItsTime) {
  const GameObject* tmpl = Resources::Load<GameObject>("bosses/fireball_1");
  ASSERT_NE(tmpl, nullptr);
  GameObject& flame = *Instantiate(*tmpl);
  const auto& f = *flame.GetComponent<fireball>();
  const glm::vec3 from = flame.transform().position();
  tick(10);
  EXPECT_NEAR(flame.transform().position().x, from.x + 10 * f.x, 1e-4);
  // The step's y is subtracted, so a positive one moves the flame down.
  EXPECT_NEAR(flame.transform().position().y, from.y - 10 * f.y, 1e-4);
  Ref<GameObject> alive = &flame;
  // Rounded and not cut off, so a product just under a whole number does not lose a frame.
  const int lifetime = static_cast<int>(std::lround(f.time_disapear * 60));
  // Ten frames of its life are already spent above.
  tick(lifetime - 10);
  EXPECT_TRUE(alive) << "still burning on its last frame";
  tick(2);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace zapt::testing
