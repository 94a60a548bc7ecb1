/*
 * Checks that the score, combo and life-bar templates work together once they are loaded under one
 * canvas. The constructor swaps in a scene written as JSON, the tests step frames and hit balls,
 * and the results are read from the labels by their path in the scene.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/balls/Pelota.hpp"
#include "game/score/ComboManager.hpp"
#include "game/score/Puntuacion.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// A level's head-up display put together from the score, combo and life-bar templates.
class ScoreTemplatesTest : public GameTest {
 protected:
  ScoreTemplatesTest() {
    engine().replaceScene(Json::parse(R"({
      "name": "Hud",
      "objects": [{
        "name": "Canvas", "layer": "UI",
        "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
        "children": [{"template": "ui/ScoreLabel"}, {"template": "ui/ComboLabel"}, {"template": "ui/LifeBar"}]
      }]
    })"),
                          "hud", -1);
  }
  static Text& label(const std::string& path) { return *GameObject::Find(path)->GetComponent<Text>(); }
  // Hits a hanging ball of the first stage with an arrow and takes the arrow away again.
  void hitABall() {
    // Without gravity the ball stays where the arrow is placed, so the two overlap at once. The
    // loop ends as soon as the ball is destroyed, with ten frames as the limit. Everything still
    // tagged "Pelota" is removed afterwards, so that a second call starts with no other ball
    // around.
    GameObject& ball =
        *Instantiate(*Resources::Load<GameObject>("Pelota1"), {0, 3, -11}, glm::quat(1, 0, 0, 0));
    ball.GetComponent<Rigidbody2D>()->setGravityScale(0);
    GameObject& arrow = GameObject::Create("Arrow");
    arrow.setTag("Flecha");
    arrow.transform().setPosition({0, 3, -11});
    arrow.AddComponent<BoxCollider2D>().setIsTrigger(true);
    Ref<GameObject> target = &ball;
    for (int i = 0; i < 10 && target; ++i) tick();
    ASSERT_FALSE(target);
    Destroy(&arrow);
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Pelota")) Destroy(o);
  }
};

TEST_F(ScoreTemplatesTest, TheScoreLabelStartsAtZeroAndHidesTheLifeBar) {
  // Left over on purpose: the label's first frame has to bring the 90 back to zero.
  Puntuacion::pntos = 90;
  tick();
  EXPECT_EQ(label("Canvas/Puntuacion").text, "0");
  EXPECT_EQ(Puntuacion::puntuacion.get(), &label("Canvas/Puntuacion"));
  ASSERT_TRUE(Puntuacion::lifebar);
  EXPECT_FALSE(Puntuacion::lifebar->activeSelf());
  EXPECT_NE(Puntuacion::lifebar->GetComponentInChildren<Image>(true), nullptr);
}

TEST_F(ScoreTemplatesTest, TwoBallHitsInQuickSuccessionShowTheComboThenClearIt) {
  tick();
  while (Time::time() < 2.5) tick();
  hitABall();
  hitABall();
  EXPECT_EQ(label("Canvas/ComboText").text, "Combo x2");
  // Seventy frames are about 1.17 s without a further hit, long enough for the combo text to go.
  tick(70);
  EXPECT_EQ(label("Canvas/ComboText").text, "");
}

}  // namespace
}  // namespace zapt::testing
