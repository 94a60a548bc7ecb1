/*
 * Tests the result board's logic on a hand-built board whose animation lengths are known, then the
 * ways out of a level. A test raises one of the static flags; the board passes it to its animator,
 * hides the controls, brings in captions and smoke before the animation ends, and at the end
 * starts the loop and clears the flag. The exits clear the flags and leave their choice in
 * DatosFases, which the loading scene reads. The first frame has to run before captions are
 * checked, because it hides them.
 */
#include <functional>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/flow/resetLevel.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// A result board as a level has it: its animator, the captions, the smoke template and the
// on-screen controls.
class resetLevelTest : public GameTest {
 protected:
  resetLevelTest() {
    GameObject& root = make("TablaPuntos");
    animator = &root.AddComponent<Animator>();
    animator->setController(&makeBoardController());
    reset = &root.AddComponent<resetLevel>();
    reset->tablaPuntosAnimator = animator;
    reset->derrotaText = &make("DerrotaText");
    reset->victoriaText = &make("VictoriaText");
    reset->PunTuacionFinal = &make("PuntuacionFinal");
    reset->NextLevelButton = &make("NextLevel");
    reset->CanvasControl = &make("CanvasControl");
    humo = &make("Humo");
    humo->SetActive(false);  // stands in for a template: never runs itself
    reset->Humo = humo;
  }

  // Waits in "idle"; each flag plays a 2 s state, then its loop.
  AnimatorController& makeBoardController() {
    // The order matters, since conditions name a parameter by its index: 0 derrota, 1 victoria, 2
    // LoopDerrota, 3 LoopVictoria.
    for (const char* name : {"derrota", "victoria", "LoopDerrota", "LoopVictoria"}) {
      AnimatorController::Parameter p;
      p.name = name;
      controller.parameters.push_back(p);
    }
    // Transitions name states by their place here: 0 is idle, 1 and 2 the endings, 3 and 4 their
    // loops. 24 frames at 12 a second make the 2 s that the timing checks rely on.
    controller.states = {state("idle", 0), state("derrota", 24), state("victoria", 24),
                         state("loopDerrota", 0), state("loopVictoria", 0)};
    // Read as from, to, parameter: when(1, 3, 2) goes from "derrota" to "loopDerrota" once
    // LoopDerrota is true. Defeat and victory have separate paths that do not cross.
    controller.transitions = {when(0, 1, 0), when(0, 2, 1), when(1, 3, 2), when(2, 4, 3)};
    return controller;
  }
  // At 12 frames a second; a state without frames lasts a second and loops.
  static AnimatorController::State state(const std::string& name, int frames) {
    AnimatorController::State s;
    s.name = name;
    s.frames.assign(static_cast<size_t>(frames), "frame");
    s.loop = frames == 0;
    return s;
  }
  static AnimatorController::Transition when(int from, int to, int boolParameter) {
    AnimatorController::Transition t;
    t.from = from;
    t.to = to;
    t.conditions.push_back({boolParameter, true});
    return t;
  }

  // The template is called plain "Humo", so only the copies made from it count.
  int smokes() const {
    int n = 0;
    for (const auto& o : Scene::current()->objects()) n += o->name() == "Humo(Clone)";
    return n;
  }
  // Frames until `done` holds at the end of one; -1 if not within `maxFrames`.
  int framesUntil(const std::function<bool()>& done, int maxFrames = 300) {
    // Counts from 1 because a frame runs before each check: a condition that already holds still
    // costs one frame and returns 1.
    for (int i = 1; i <= maxFrames; ++i) {
      tick();
      if (done()) return i;
    }
    return -1;
  }

  AnimatorController controller;
  Animator* animator = nullptr;
  resetLevel* reset = nullptr;
  GameObject* humo = nullptr;
};

TEST_F(resetLevelTest, OnStartEveryCaptionIsHidden) {
  tick();
  for (GameObject* caption : {reset->derrotaText.get(), reset->victoriaText.get(),
                              reset->PunTuacionFinal.get(), reset->NextLevelButton.get()})
    EXPECT_FALSE(caption->activeSelf()) << caption->name();
  EXPECT_TRUE(reset->CanvasControl->activeSelf());
}

TEST_F(resetLevelTest, ADefeatBringsTheCaptionsInThreeQuartersOfASecondBeforeItsAnimationEndsThenLoops) {
  tick();
  resetLevel::derrota = true;
  tick();
  EXPECT_TRUE(animator->GetBool("derrota"));
  EXPECT_FALSE(animator->GetBool("victoria"));
  EXPECT_FALSE(reset->CanvasControl->activeSelf());

  // Taken after the frame in which the board saw the flag. The animation lasts 2 s and the
  // captions come 0.75 s before its end, hence 1.25 s, give or take one and a half frames.
  const double flagSeen = Time::time();
  ASSERT_GT(framesUntil([&] { return reset->derrotaText->activeSelf(); }), 0);
  EXPECT_NEAR(Time::time() - flagSeen, 1.25, 1.5 / 60);
  EXPECT_TRUE(reset->PunTuacionFinal->activeSelf());
  EXPECT_FALSE(reset->NextLevelButton->activeSelf()) << "no next level after a defeat";
  EXPECT_FALSE(reset->victoriaText->activeSelf());
  EXPECT_EQ(smokes(), 1);

  // The board lowers the flag itself when the animation is over, which makes the flag a marker for
  // the end of the sequence.
  ASSERT_GT(framesUntil([] { return !resetLevel::derrota; }), 0);
  EXPECT_NEAR(Time::time() - flagSeen, 2.0, 1.5 / 60);
  EXPECT_TRUE(animator->GetBool("LoopDerrota"));
  // Four more seconds, long enough for a second smoke or a fall out of the loop to show.
  tick(240);
  EXPECT_EQ(smokes(), 1) << "the smoke comes once";
  EXPECT_EQ(animator->stateName(), "loopDerrota");
}

TEST_F(resetLevelTest, AVictoryShowsTheNextLevelButtonAndLoopsItsOwnWay) {
  tick();
  resetLevel::victoria = true;
  // Once the flag is down the whole sequence has run, so captions, loop parameter and smoke can be
  // checked together.
  ASSERT_GT(framesUntil([] { return !resetLevel::victoria; }), 0);
  EXPECT_TRUE(animator->GetBool("victoria"));
  EXPECT_TRUE(animator->GetBool("LoopVictoria"));
  EXPECT_FALSE(animator->GetBool("LoopDerrota"));
  EXPECT_TRUE(reset->victoriaText->activeSelf());
  EXPECT_TRUE(reset->PunTuacionFinal->activeSelf());
  EXPECT_TRUE(reset->NextLevelButton->activeSelf());
  EXPECT_FALSE(reset->derrotaText->activeSelf());
  EXPECT_EQ(smokes(), 1);
}

TEST_F(resetLevelTest, ABoardWhoseLevelRaisedNoFlagStartsNothing) {
  tick(300);
  EXPECT_FALSE(animator->GetBool("derrota"));
  EXPECT_FALSE(animator->GetBool("victoria"));
  EXPECT_FALSE(reset->derrotaText->activeSelf());
  EXPECT_FALSE(reset->victoriaText->activeSelf());
  EXPECT_TRUE(reset->CanvasControl->activeSelf());
  EXPECT_EQ(smokes(), 0);
}

TEST_F(resetLevelTest, WhilePausedTheCaptionsWait) {
  tick();
  resetLevel::derrota = true;
  tick();
  Time::setTimeScale(0);
  // Five seconds' worth of frames, far more than the 1.25 s the captions need, yet no game time
  // passes.
  tick(300);
  EXPECT_FALSE(reset->derrotaText->activeSelf());
  Time::setTimeScale(1);
  // At 60 frames a second 1.25 s are about 75 frames. More than 60 still to wait shows that the
  // paused frames did not count towards the delay.
  EXPECT_GT(framesUntil([&] { return reset->derrotaText->activeSelf(); }), 60);
}

// With no animator there is no length to wait for, so captions and the clearing of the flag fall
// into one frame. The fixture's board is in the scene too, but it keeps the flag up for its 2 s
// animation, so the clearing is the plain board's work.
TEST_F(resetLevelTest, WithoutItsOwnAnimatorTheBoardShowsTheCaptionsAtOnce) {
  GameObject& plain = make("PlainBoard");
  auto& r = plain.AddComponent<resetLevel>();
  r.victoriaText = &make("Caption");
  tick();
  resetLevel::victoria = true;
  tick();
  EXPECT_TRUE(r.victoriaText->activeSelf());
  EXPECT_FALSE(resetLevel::victoria);
}

struct ExitCase {
  const char* name;
  void (resetLevel::*exit)();
  // Levels count from 1 and scenes from 0: retrying level 3 gives Pantalla2 with LoadLevel3. Going
  // on uses nex_level in the same way, so 4 gives Pantalla3 with LoadLevel4. Level 7 is the
  // infinite one, and 6 has a scene by the rule but the Tutorial picture.
  int level, nex_level;
  const char* fase;
  const char* loadScreen;
  bool useGoButton;
};

TEST_F(resetLevelTest, EveryWayOutClearsBothFlagsAndChoosesItsLevelForTheLoadingScene) {
  const ExitCase cases[] = {
      {"menu", &resetLevel::GoToMenu, 3, 4, "MenuPrincipal", "Tutorial", false},
      {"retry stage 1", &resetLevel::ResetLevel, 1, 2, "Pantalla0", "LoadLevel1", true},
      {"retry stage 3", &resetLevel::ResetLevel, 3, 4, "Pantalla2", "LoadLevel3", true},
      {"retry infinite", &resetLevel::ResetLevel, 7, 7, "infinita", "LoadInfinite", true},
      {"next after stage 1", &resetLevel::NextLevel, 1, 2, "Pantalla1", "LoadLevel2", true},
      {"next after stage 3: the oven factor", &resetLevel::NextLevel, 3, 4, "Pantalla3", "LoadLevel4", true},
      {"next after stage 5: the credits", &resetLevel::NextLevel, 5, 6, "Pantalla5", "Tutorial", true},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The exit of the case before has left for the loading scene, so each case starts again from a
    // scene of its own.
    engine().loadScene("MenuPrincipal");
    auto& r = make("Board").AddComponent<resetLevel>();
    r.level = c.level;
    r.nex_level = c.nex_level;
    // Lowered first, so that a true afterwards can only come from the exit. The way to the menu
    // must leave it false.
    DatosFases::setUseGoButton(false);
    // Both flags go up, though a level ends one way, to show that each exit clears the two of
    // them.
    resetLevel::derrota = true;
    resetLevel::victoria = true;
    (r.*c.exit)();
    EXPECT_FALSE(resetLevel::derrota);
    EXPECT_FALSE(resetLevel::victoria);
    EXPECT_EQ(DatosFases::Fase(), c.fase);
    EXPECT_EQ(DatosFases::LoadScreen(), c.loadScreen);
    EXPECT_EQ(DatosFases::UseGoButton(), c.useGoButton);
    // The choice is already made when the exit returns; the change of scene shows after the next
    // frame.
    tick();
    EXPECT_EQ(Scenes::activeName(), "LoadingScreen");
  }
}

}  // namespace
}  // namespace zapt::testing
