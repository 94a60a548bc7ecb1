/*
 * Presses the arcade screen's buttons in the menu scene and checks what each press leaves behind:
 * the scene and picture in DatosFases, the stored preferences, the active scene and the
 * application's request log. Tests open the menu first, because the helpers search the scene that
 * is current at the time. DatosFases is reached without an instance, so a choice is cleared before
 * a new one is read. A change of scene shows only after a tick, so checks of the active scene name
 * follow one.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ApplicationModule.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/frontend/ArcadeMenuScript.hpp"
#include "game/frontend/MenuScene.hpp"

namespace zapt::testing {
namespace {

// Shorthands for the parts of the arcade screen. Each call looks its object up again, so the
// result stays right after openMenu has replaced the scene; a reference kept across that call does
// not.
class ArcadeMenuScriptTest : public MenuScene {
 protected:
  ArcadeMenuScript& arcade() { return *object("Arcade").GetComponent<ArcadeMenuScript>(); }
  std::string icon() { return object("Arcade/Selector/Icono").GetComponent<Image>()->sprite->name(); }
  std::string stageName() { return object("Arcade/Selector/Nombre").GetComponent<Text>()->text; }
  Button& play() { return *object("Arcade/Selector/Jugar").GetComponent<Button>(); }
  // What the play button of the shown stage chose: the scene and picture, or nothing.
  std::optional<std::pair<std::string, std::string>> pressPlay() {
    // Both are emptied first, so a choice left by an earlier press can't pass for this one's. A
    // locked stage sets nothing and so gives nullopt.
    DatosFases::fase.reset();
    DatosFases::loadScreen.reset();
    play().onClick.Invoke();
    // The scene name alone decides whether a choice was made; a listener that sets it must set the
    // picture too, since both are read below.
    if (!DatosFases::fase) return std::nullopt;
    return std::pair{*DatosFases::fase, *DatosFases::loadScreen};
  }
  const AppRequestLog& requests() { return engine().module<ApplicationModule>()->requests(); }
};

using Choice = std::optional<std::pair<std::string, std::string>>;

TEST_F(ArcadeMenuScriptTest, TheStoredProgressDecidesWhichStagesOpenAndWhereStageOneLeads) {
  const Choice tutorial = std::pair{std::string("Tutorial"), std::string("Tutorial")};
  // Scene names count from 0 and pictures from 1: stage 3 leads to Pantalla2 with LoadLevel3.
  const auto stage = [](int n) {
    return Choice{std::pair{"Pantalla" + std::to_string(n - 1), "LoadLevel" + std::to_string(n)}};
  };
  // A stored value opens the stages up to its own number: 3 opens stages 1 to 3 and leaves 4 and 5
  // without a choice, and 6 opens all five. Stage one is open even at 0 or with no value, but
  // leads to the tutorial then.
  const struct {
    std::optional<int> stored;  // nothing: a fresh install
    int after;
    bool tutorialButton;
    std::vector<Choice> plays;  // stages 1 to 5
  } cases[] = {
      {std::nullopt, 0, false, {tutorial, {}, {}, {}, {}}},
      {0, 0, false, {tutorial, {}, {}, {}, {}}},
      {1, 1, true, {stage(1), {}, {}, {}, {}}},
      {3, 3, true, {stage(1), stage(2), stage(3), {}, {}}},
      {6, 6, true, {stage(1), stage(2), stage(3), stage(4), stage(5)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE("stage " + std::to_string(n));
      // A fresh menu for each stage: a press that loads leaves the scene at the end of the frame.
      Prefs::DeleteAll();
      // Stored before the menu opens, so that its start sees the value. With no value the opening
      // itself writes 0, which the default of -1 below tells apart from a key that is still
      // absent.
      if (c.stored) Prefs::SetInt("Level", *c.stored);
      openMenu();
      EXPECT_EQ(Prefs::GetInt("Level", -1), c.after) << "a stored value is never replaced";
      EXPECT_EQ(object("Arcade/Tutorial").activeSelf(), c.tutorialButton);
      // The menu opens on stage one, so n - 1 steps to the right reach stage n, and none are taken
      // for stage one.
      for (int k = 2; k <= n; ++k) arcade().changeLevelDere();
      const bool open = c.plays[static_cast<size_t>(n - 1)].has_value();
      EXPECT_EQ(icon(), "IconLvl" + std::to_string(n) + (open ? "" : "Block"));
      EXPECT_EQ(pressPlay(), c.plays[static_cast<size_t>(n - 1)]);
      tick();
      EXPECT_EQ(Scenes::activeName(), open ? "LoadingScreen" : "MenuPrincipal");
    }
  }
}

TEST_F(ArcadeMenuScriptTest, TheStagesShowTheirNamesAndTheArrowsStopAtEitherEnd) {
  openMenu();
  EXPECT_EQ(stageName(), "pipe Valley");
  // Already on stage one, so this step must be ignored and not wrap round to the fifth.
  arcade().changeLevelIzqui();
  EXPECT_EQ(arcade().shownLevel(), 1);
  EXPECT_EQ(icon(), "IconLvl1");
  const char* names[] = {"Stinky palace", "battlefield", "oven factor", "Final core"};
  for (const char* name : names) {
    press("Arcade/Derecha");
    EXPECT_EQ(stageName(), name);
  }
  // The four presses of the loop ended on stage five; this one goes past the end and must change
  // neither number nor name.
  press("Arcade/Derecha");
  EXPECT_EQ(arcade().shownLevel(), 5);
  EXPECT_EQ(stageName(), "Final core");
}

TEST_F(ArcadeMenuScriptTest, ShowingStageOneTwiceBeforeTheTutorialBindsTheTutorialTwice) {
  openMenu();
  EXPECT_EQ(play().onClick.listenerCount(), 1);
  // With no progress stage one binds the tutorial without removing the listener it finds, so
  // showing it again takes the count from 1 to 2.
  arcade().changeLevel(1);
  EXPECT_EQ(play().onClick.listenerCount(), 2);
  // Stage two is locked and empties the button, then the step back to stage one binds the tutorial
  // once: 0 + 1 = 1.
  arcade().changeLevelDere();
  arcade().changeLevelIzqui();
  EXPECT_EQ(play().onClick.listenerCount(), 1) << "a locked stage clears the button first";
}

TEST_F(ArcadeMenuScriptTest, TheInfiniteModeWaitsForTheTutorialWithANotice) {
  openMenu();
  EXPECT_FALSE(object("Arcade/Mensaje").activeSelf());
  press("Arcade/Infinito");
  EXPECT_TRUE(object("Arcade/Mensaje").activeSelf());
  EXPECT_FALSE(DatosFases::fase);
  // The notice is a button itself, and pressing it closes it.
  press("Arcade/Mensaje");
  EXPECT_FALSE(object("Arcade/Mensaje").activeSelf());

  // Written while the menu is open: the next press obeys it at once, so the progress is read at
  // the press and not kept from the start of the scene.
  Prefs::SetInt("Level", 1);
  press("Arcade/Infinito");
  EXPECT_EQ(DatosFases::fase, "infinita");
  EXPECT_EQ(DatosFases::loadScreen, "LoadInfinite");
  EXPECT_TRUE(DatosFases::useGoButton);
  tick();
  EXPECT_EQ(Scenes::activeName(), "LoadingScreen");
}

TEST_F(ArcadeMenuScriptTest, TheTutorialAndTheCreditsGoThroughTheLoadingScene) {
  const struct {
    const char* button;
    const char* fase;
  } cases[] = {{"Arcade/Tutorial", "Tutorial"}, {"Arcade/Creditos", "Pantalla5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // At 1 the tutorial button is on screen, as the table of the first test has it. The press
    // helper would reach it even when hidden.
    Prefs::SetInt("Level", 1);
    openMenu();
    // Set to false so that the true expected below can only come from the press.
    DatosFases::useGoButton = false;
    press(c.button);
    EXPECT_EQ(DatosFases::fase, c.fase);
    EXPECT_EQ(DatosFases::loadScreen, "Tutorial");
    EXPECT_TRUE(DatosFases::useGoButton);
    tick();
    EXPECT_EQ(Scenes::activeName(), "LoadingScreen");
  }
}

TEST_F(ArcadeMenuScriptTest, TheSoundToggleIsStoredShownAndHeardWithinAFrameAndSurvivesARestart) {
  openMenu();
  const auto muteIcon = [&] { return object("Arcade/Sonido").GetComponent<Image>()->sprite->name(); };
  // Good for this scene only; after the menu is opened again the test asks for the source anew.
  auto* music = object("Musica").GetComponent<AudioSource>();
  EXPECT_EQ(muteIcon(), "sound");
  EXPECT_FALSE(music->mute());
  press("Arcade/Sonido");
  EXPECT_EQ(Prefs::GetString("mute"), "true");
  EXPECT_EQ(muteIcon(), "mute");
  // The preference and the icon change within the press, but the source follows in the next frame.
  tick();
  EXPECT_TRUE(music->mute());

  openMenu();  // the menu again, as after a restart: the store keeps the setting
  EXPECT_EQ(muteIcon(), "mute");
  EXPECT_TRUE(object("Musica").GetComponent<AudioSource>()->mute());
  press("Arcade/Sonido");
  EXPECT_EQ(Prefs::GetString("mute"), "false");
  EXPECT_EQ(muteIcon(), "sound");
}

TEST_F(ArcadeMenuScriptTest, TheLinksOpenTheProjectsAddressesInTheBrowser) {
  openMenu();
  for (const char* path : {"Arcade/Web", "Arcade/Privacidad", "Arcade/Redes/Facebook", "Arcade/Redes/Twitter",
                           "Arcade/Redes/Instagram"}) {
    press(path);
  }
  const Project& project = Project::current();
  // The log keeps the order of the calls, so this list must follow the order of the presses above.
  EXPECT_EQ(requests().openedURLs(),
            (std::vector<std::string>{project.link("web"), project.link("privacy"), project.link("facebook"),
                                      project.link("twitter"), project.link("instagram")}));
  for (const std::string& url : requests().openedURLs()) EXPECT_TRUE(url.starts_with("https://")) << url;
}

TEST_F(ArcadeMenuScriptTest, ErasingTheProgressClearsTheWholeStoreAndQuits) {
  openMenu();
  // Opening the menu has already stored MenuSkip, so with these two all three keys checked below
  // exist before the erasing.
  Prefs::SetInt("Level", 4);
  Prefs::SetString("mute", "true");
  press("Arcade/Borrar");
  for (const char* key : {"Level", "mute", "MenuSkip"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
  EXPECT_EQ(requests().quitRequests(), 1);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ArcadeMenuScriptTest, QuitOnlyQuits) {
  openMenu();
  press("Arcade/Salir");
  EXPECT_TRUE(engine().quitRequested());
  // Opening the menu stored 0. An erased store would give the default of -1 here, so 0 shows that
  // quitting left the progress alone.
  EXPECT_EQ(Prefs::GetInt("Level", -1), 0);
}

}  // namespace
}  // namespace zapt::testing
