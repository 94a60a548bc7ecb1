/*
 * Checks the main menu script: the intro and loop videos, the camera's moves between screens that
 * lie apart in one scene, the wipe to the arcade and the sliding panels. Steps are started by the
 * script's methods or the scene's buttons, then frames run until the expected state holds, with a
 * limit so that a missing change fails. Two values reach the menu from outside the scene: the
 * stored MenuSkip and PuntosFinales::goToArcade. Both must be set before the menu opens.
 */
#include <string>

#include "engine/content/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "game/frontend/MainMenuScript.hpp"
#include "game/frontend/MenuScene.hpp"
#include "game/score/PuntosFinales.hpp"

namespace zapt::testing {
namespace {

const glm::vec3 INTRO{0, 0, -100};
const glm::vec3 MAIN_MENU{1000, 0, -100};
const glm::vec3 ARCADE{2000, 0, -100};

class MainMenuScriptTest : public MenuScene {
 protected:
  MainMenuScript& menu() { return *object("MenuScript").GetComponent<MainMenuScript>(); }
  VideoPlayer& intro() { return *object("IntroVideo").GetComponent<VideoPlayer>(); }
  VideoPlayer& loop() { return *object("LoopVideo").GetComponent<VideoPlayer>(); }
  bool skipShown() { return object("Intro/SkipButton").activeSelf(); }
  float panelY(const char* name) { return object(name).transform().position().y; }
  // Exact equality works because the camera is put on a screen's position and doesn't glide
  // towards it.
  bool onScreen(glm::vec3 screen) { return cameraPosition() == screen; }
};

TEST_F(MainMenuScriptTest, TheFirstLaunchHidesTheSkipButtonAndEveryLaterOneShowsIt) {
  openMenu();
  EXPECT_FALSE(skipShown());
  EXPECT_EQ(Prefs::GetString("MenuSkip"), "true");
  openMenu();
  EXPECT_TRUE(skipShown());
}

TEST_F(MainMenuScriptTest, TheIntroGivesWayToTheMainMenuOnceItsVideoPassesNineAndAHalfSeconds) {
  openMenu();
  EXPECT_TRUE(onScreen(INTRO));
  // 9.45 is three frames short of 9.5 at 60 a second, so the first frame past it must still show
  // the intro.
  ASSERT_GT(framesUntil([&] { return intro().time() > 9.45; }), 0);
  EXPECT_TRUE(onScreen(INTRO));
  ASSERT_GT(framesUntil([&] { return onScreen(MAIN_MENU); }, 10), 0);
  EXPECT_GT(intro().time(), 9.5);
  EXPECT_LT(intro().time(), 9.5 + 0.05);
}

TEST_F(MainMenuScriptTest, StartJumpsTheIntroToNineFourAndTheMenuFollowsAboutATenthLater) {
  openMenu();
  tick(120);
  menu().PressStartButton();
  EXPECT_DOUBLE_EQ(intro().time(), 9.4);
  const int frames = framesUntil([&] { return onScreen(MAIN_MENU); }, 60);
  // From 9.4 to 9.5 is 0.1 s, or six frames at 60 a second; the range allows two more.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 8);
  // The camera leaves the intro once per scene start; a later press only moves the video.
  menu().PressStartButton();
  tick(10);
  EXPECT_TRUE(onScreen(MAIN_MENU));
}

TEST_F(MainMenuScriptTest, TheLoopVideoStartsASecondBeforeTheIntroEndsAndTheIntroStopsAtItsEnd) {
  openMenu();
  menu().PressStartButton();
  // The jump to 9.4 lands before the intro's last second, so the loop video is still waiting.
  EXPECT_FALSE(loop().isPlaying());
  ASSERT_GT(framesUntil([&] { return loop().isPlaying(); }, 120), 0);
  EXPECT_GE(intro().time(), intro().length() - 1);
  EXPECT_LT(intro().time(), intro().length() - 1 + 0.05);
  ASSERT_GT(framesUntil([&] { return !intro().isPlaying(); }, 120), 0);
  tick(2);
  EXPECT_FALSE(intro().isPrepared()) << "stopped, not just at its end";
  EXPECT_TRUE(loop().isPlaying());
}

TEST_F(MainMenuScriptTest, AReturnFromALevelSkipsTheIntroAndWipesToTheArcadeScreen) {
  // Marks this as a later launch. Without it the hidden skip button could be put down to a first
  // launch instead of the return from a level.
  Prefs::SetString("MenuSkip", "true");
  PuntosFinales::goToArcade = true;
  openMenu();
  EXPECT_FALSE(skipShown());
  tick(2);
  // The return is used up once, so the next opening of the menu begins with the intro again.
  EXPECT_FALSE(PuntosFinales::goToArcade);
  EXPECT_NE(GameObject::Find("Main Camera/Transicion(Clone)"), nullptr);
  // The intro's own switch comes first; the wipe then takes the camera on and holds it there.
  ASSERT_GT(framesUntil([&] { return onScreen(ARCADE); }, 60), 0);
  ASSERT_GT(framesUntil([&] { return GameObject::Find("Main Camera/Transicion(Clone)") == nullptr; }, 120),
            0);
  // Half a second more, to show that nothing moves the camera back once the wipe is gone.
  tick(30);
  EXPECT_TRUE(onScreen(ARCADE));
}

TEST_F(MainMenuScriptTest, TheWipeMovesTheCameraWhileItCoversTheScreenAndThenRemovesItself) {
  openMenu();
  menu().PressStartButton();
  // The camera reaches the main menu at most eight frames after the start press, so ten are
  // enough.
  tick(10);
  press("MainMenu/Arcade");
  GameObject* wipe = GameObject::Find("Main Camera/Transicion(Clone)");
  ASSERT_NE(wipe, nullptr);
  // As a child of the camera the wipe moves along with it and goes on covering the view during the
  // jump.
  EXPECT_EQ(wipe->transform().parent(), &object("Main Camera").transform());
  const int covered = framesUntil([&] { return onScreen(ARCADE); }, 120);
  // 47% of a wipe of 13 frames at 16 a second.
  EXPECT_NEAR(covered / 60.0, 0.47 * 13 / 16, 0.05);
  ASSERT_GT(framesUntil([&] { return GameObject::Find("Main Camera/Transicion(Clone)") == nullptr; }, 120),
            0);
  press("Arcade/Volver");
  ASSERT_GT(framesUntil([&] { return onScreen(MAIN_MENU); }, 120), 0);
}

TEST_F(MainMenuScriptTest, ThePanelsSlideTwentyUnitsAStepTheIncomingOneOnceTheOutgoingHasLeft) {
  openMenu();
  menu().SettingsButton();
  // The incoming panel is put at its starting place within the press, before any step has run.
  EXPECT_FLOAT_EQ(panelY("SettingsMenu"), -750);
  ASSERT_GT(framesUntil([&] { return !menu().ActiveWindowsDown; }), 0);
  // Moving on multiples of 20, the panel passes -740 and stops at -760.
  EXPECT_FLOAT_EQ(panelY("MainMenu"), -760);  // the first y below -750
  EXPECT_FLOAT_EQ(panelY("SettingsMenu"), -730) << "its first move comes in the same step";
  ASSERT_GT(framesUntil([&] { return !menu().NextWindowUp; }), 0);
  // From -750, 37 steps lead to -10, which is not above 0, and the 38th leads to 10.
  EXPECT_FLOAT_EQ(panelY("SettingsMenu"), 10);  // the first y above 0
  menu().MainMenuButton();
  ASSERT_GT(framesUntil([&] { return !menu().ActiveWindowsDown && !menu().NextWindowUp; }), 0);
  // From 10, 38 steps lead to exactly -750, which is not yet below the limit, so one more is
  // taken, to -770.
  EXPECT_FLOAT_EQ(panelY("SettingsMenu"), -770);
  EXPECT_FLOAT_EQ(panelY("MainMenu"), 10);
}

TEST_F(MainMenuScriptTest, ASecondSettingsPressMidSlidePutsTheIncomingPanelBackBelow) {
  openMenu();
  menu().SettingsButton();
  // The slide moves 50 times a second and not once a frame: 30 frames are half a second, hence 25
  // steps.
  tick(30);  // 25 steps down
  const float outgoing = panelY("MainMenu");
  menu().SettingsButton();
  EXPECT_FLOAT_EQ(panelY("SettingsMenu"), -750);
  EXPECT_FLOAT_EQ(panelY("MainMenu"), outgoing) << "it goes on from where it is";
  ASSERT_GT(framesUntil([&] { return !menu().NextWindowUp && !menu().ActiveWindowsDown; }), 0);
  EXPECT_FLOAT_EQ(panelY("MainMenu"), -760);
  EXPECT_FLOAT_EQ(panelY("SettingsMenu"), 10);
}

TEST_F(MainMenuScriptTest, TheOtherScreensAreOneJumpAway) {
  const struct {
    const char* button;
    glm::vec3 screen;
  } cases[] = {{"MainMenu/Rampage", {2000, -750, -100}},
               {"MainMenu/Shop", {2000, -1500, -100}},
               {"MainMenu/Achievements", {2000, -2250, -100}},
               {"MainMenu/Website", {2000, -3750, -100}}};
  openMenu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // No frame runs before the check, so these buttons must move the camera within the press,
    // without a wipe.
    press(c.button);
    EXPECT_TRUE(onScreen(c.screen));
  }
}

TEST_F(MainMenuScriptTest, LoadScene0GoesStraightToTheFirstStage) {
  openMenu();
  menu().LoadScene0();
  // One frame is enough; by way of the loading scene the active name would still be LoadingScreen
  // here.
  tick();
  EXPECT_EQ(Scenes::activeName(), "Pantalla0");
}

}  // namespace
}  // namespace zapt::testing
