/*
 * Takes the tutorial scene through its steps: move, shoot, close, and the finish that opens stage
 * one. Moving brings up the button of the shooting step and firing the button of the closing step,
 * so most tests replay the earlier input first. Input arrives as touch and key events, the step
 * buttons are pressed by path, and a step is judged by which objects are shown. Each test gets a
 * freshly loaded scene.
 */
#include <string>

#include "engine/content/Scenes.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/flow/Pause.hpp"
#include "game/frontend/Complete_Tutorial.hpp"
#include "game/frontend/MenuScene.hpp"
#include "game/frontend/TutorialScript.hpp"
#include "game/player/Controller.hpp"

namespace zapt::testing {
namespace {

class TutorialScriptTest : public MenuScene {
 protected:
  void SetUp() override {
    engine().loadScene("Tutorial");
    tick();
  }
  TutorialScript& tutorial() { return *object("Tutorial").GetComponent<TutorialScript>(); }
  // Find passes over deactivated objects, so null counts as not shown. The object() helper finds
  // those too and would not tell the difference.
  bool shown(const char* path) {
    GameObject* o = GameObject::Find(path);
    return o && o->activeInHierarchy();
  }
  std::string card() { return object("Canvas/Tarjeta").GetComponent<Image>()->sprite->name(); }
  // Counts by tag, so the pieces of a split target count as well as a whole one.
  static int balls() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Pelota").size()); }
  // A finger on the hero's right arrow for a few frames.
  void walkRight() {
    auto& events = engine().module<InputModule>()->events();
    events.touchDown(0, 290, Screen::height() - 100.0f);
    tick(5);
    events.touchUp(0, 290, Screen::height() - 100.0f);
    // The release gets a frame of its own, so the finger is up before the test goes on.
    tick();
  }
  // Key down and key up fall in different frames, so the game sees the key held for one frame.
  void fireKey() {
    auto& events = engine().module<InputModule>()->events();
    events.keyDown(Key::Space);
    tick();
    events.keyUp(Key::Space);
    tick();
  }
};

TEST_F(TutorialScriptTest, StartsOnTheMoveStepWithTheStepButtonsHiddenAndTheGameRunning) {
  for (const char* hidden : {"Canvas/InitShoot", "Canvas/InitHub", "Canvas/Finish",
                             "Canvas/InstruccionesDisparo", "Canvas/Disparo"}) {
    EXPECT_FALSE(shown(hidden)) << hidden;
  }
  EXPECT_TRUE(shown("Canvas/InstruccionesJoy"));
  EXPECT_TRUE(shown("Quorl/Controles"));
  // This flag is true while the game runs, whatever its name suggests.
  EXPECT_TRUE(Pause::stoped);
  EXPECT_FALSE(Controller::firtsTouch);
  EXPECT_EQ(balls(), 0);
}

TEST_F(TutorialScriptTest, TheFirstMoveShowsTheShootingStepsButton) {
  walkRight();
  EXPECT_TRUE(shown("Canvas/InitShoot"));
  EXPECT_FALSE(shown("Canvas/InstruccionesJoy"));
  EXPECT_FALSE(shown("Canvas/InitHub"));
}

TEST_F(TutorialScriptTest, TheShootingStepHangsATargetOverTheHeroAndHidesTheMovement) {
  walkRight();
  const glm::vec3 heroBefore = object("Quorl").transform().position();
  press("Canvas/InitShoot");
  // Only x is set, to bring the hero under the target; y and z stay as they were.
  EXPECT_EQ(object("Quorl").transform().position(), glm::vec3(8.6f, heroBefore.y, heroBefore.z));
  EXPECT_FALSE(shown("Quorl/Controles"));
  EXPECT_TRUE(shown("Canvas/Disparo"));
  EXPECT_TRUE(shown("Canvas/InstruccionesDisparo"));
  EXPECT_FALSE(shown("Canvas/InitShoot"));
  EXPECT_EQ(card(), "tutoshoot");
  GameObject* target = GameObject::FindWithTag("Pelota");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->transform().position(), glm::vec3(9.272f, 4.188f, -11.82f));
  EXPECT_EQ(target->transform().localScale(), glm::vec3(0.59f, 0.59f, 1));
  // A kinematic body isn't pulled down by gravity, which keeps the target in place until it is
  // hit.
  EXPECT_TRUE(target->GetComponent<Rigidbody2D>()->isKinematic());
  tick(60);
  EXPECT_EQ(target->transform().position(), glm::vec3(9.272f, 4.188f, -11.82f)) << "it hangs still";
}

TEST_F(TutorialScriptTest, ANewTargetHangsOnlyAfterMoreThanASecondWithNoBallAtAll) {
  walkRight();
  press("Canvas/InitShoot");
  tick(5);
  EXPECT_EQ(balls(), 1);
  Destroy(GameObject::FindWithTag("Pelota"));
  tick();  // gone at the end of this frame
  ASSERT_EQ(balls(), 0);
  // At 60 frames a second these add up to one second, and the wait must be exceeded, not just
  // reached. The 61st frame is the first to pass it.
  tick(60);
  EXPECT_EQ(balls(), 0) << "a second is not yet more than a second";
  tick();
  EXPECT_EQ(balls(), 1);
  // While any ball is left (a piece of a split target counts), no other comes.
  tick(120);
  EXPECT_EQ(balls(), 1);
}

TEST_F(TutorialScriptTest, AShotFiredDuringTheMoveStepOpensTheClosingStepsButtonAtOnce) {
  // Fired without walking first: the two buttons depend on separate events, so the closing step
  // can be offered before the shooting step.
  fireKey();
  EXPECT_TRUE(Controller::firtsTouch);
  EXPECT_TRUE(shown("Canvas/InitHub"));
  EXPECT_FALSE(shown("Canvas/InitShoot")) << "the hero has not moved yet";
}

TEST_F(TutorialScriptTest, TheClosingStepRemovesTheHeroAndTheTargetAndOffersStageOne) {
  walkRight();
  press("Canvas/InitShoot");
  // The shot both takes the shooting instructions away and brings up the button needed for the
  // next press.
  fireKey();
  EXPECT_FALSE(shown("Canvas/InstruccionesDisparo"));
  ASSERT_TRUE(shown("Canvas/InitHub"));
  press("Canvas/InitHub");
  tick();
  EXPECT_EQ(card(), "tutoHub");
  EXPECT_FLOAT_EQ(object("Canvas/Tarjeta").GetComponent<Image>()->color.a, 255);
  EXPECT_EQ(GameObject::Find("Quorl"), nullptr) << "deactivated";
  EXPECT_FALSE(shown("Canvas/Disparo"));
  EXPECT_FALSE(shown("Canvas/InitHub"));
  EXPECT_TRUE(shown("Canvas/Finish"));
  EXPECT_FALSE(tutorial().shootingTime());
  tick(120);
  EXPECT_LE(balls(), 2) << "no new target after the shooting step (pieces of a hit one may fly on)";
}

TEST_F(TutorialScriptTest, FinishingOpensStageOneWithoutLoweringTheProgress) {
  // The progress becomes the larger of the stored value and 1: absent and 0 give 1, while 3 stays
  // 3.
  const struct {
    int stored;  // -1: absent
    int after;
  } cases[] = {{-1, 1}, {0, 1}, {1, 1}, {3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case starts from an empty store; otherwise the value written by the case before would
    // stand in for the absent one.
    Prefs::DeleteAll();
    if (c.stored >= 0) Prefs::SetInt("Level", c.stored);
    DatosFases::useGoButton = true;
    // Called on the component itself, so the steps before the finish needn't be played.
    object("Tutorial").GetComponent<Complete_Tutorial>()->LoadScene1();
    EXPECT_EQ(Prefs::GetInt("Level", -1), c.after);
    EXPECT_EQ(DatosFases::fase, "Pantalla0");
    EXPECT_EQ(DatosFases::loadScreen, "LoadLevel1");
    EXPECT_TRUE(DatosFases::useGoButton);
    tick();
    EXPECT_EQ(Scenes::activeName(), "LoadingScreen");
    // The finish has left for the loading scene, so the tutorial is loaded again; without it the
    // next case would not find its object.
    engine().loadScene("Tutorial");
    tick();
  }
}

}  // namespace
}  // namespace zapt::testing
