#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Project.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/services/LogCapture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/flow/SceneLoader.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// The game's own loading scene, run on the built content.
class SceneLoaderTest : public GameTest {
 protected:
  void choose(const std::string& fase, const std::string& loadScreen) {
    DatosFases::setFase(fase);
    DatosFases::setLoadScreen(loadScreen);
  }
  // The loading scene is up for the project's minimum loading time from its first frame (the load
  // starts there), and the frame that sees the load done switches.
  static void expectHeldThenSwitched(int framesAfterTheFirst) {
    const double hold = Project::current().minBackgroundLoadSeconds();
    EXPECT_GE((framesAfterTheFirst + 1) / 60.0, hold);
    EXPECT_LE(framesAfterTheFirst / 60.0, hold + 2 / 60.0);
  }
  // Loads the loading scene and runs its first frame.
  void openLoadingScene() {
    engine().loadScene("LoadingScreen");
    tick();
  }
  Image& fondo() { return component<Image>("Canvas/Fondo"); }
  Image& frontal() { return component<Image>("Canvas/Frontal"); }
  Text& caption() { return component<Text>("Canvas/LoadingText"); }
  static std::string spriteOf(const Image& image) { return image.sprite ? image.sprite->name() : ""; }
  // Frames until the running scene is `name`; -1 if it is not there within `maxFrames`.
  int framesUntilScene(const std::string& name, int maxFrames = 300) {
    for (int i = 1; i <= maxFrames; ++i) {
      tick();
      if (Scenes::activeName() == name) return i;
    }
    return -1;
  }

 private:
  template <class T>
  T& component(const std::string& path) {
    GameObject* root = GameObject::Find("Canvas");
    EXPECT_NE(root, nullptr);
    Transform* t = root->transform().Find(path.substr(path.find('/') + 1));
    EXPECT_NE(t, nullptr) << path;
    return *t->gameObject().GetComponent<T>();
  }
};

TEST_F(SceneLoaderTest, TheFirstStartBringsUpTheMenuBehindTheStudioLogoOnBlack) {
  LogCapture log;
  openLoadingScene();
  EXPECT_EQ(DatosFases::Fase(), "MenuPrincipal");
  EXPECT_EQ(DatosFases::LoadScreen(), "VelmoroGames");
  EXPECT_TRUE(DatosFases::UseGoButton());
  EXPECT_TRUE(frontal().enabled());
  EXPECT_EQ(spriteOf(frontal()), "VelmoroGames");
  EXPECT_EQ(fondo().color, Color::black());
  EXPECT_EQ(caption().text, "");

  expectHeldThenSwitched(framesUntilScene("MenuPrincipal"));
  EXPECT_NE(GameObject::Find("MainMenu"), nullptr);
  const std::vector<std::string> expected = {"Cargamos la fase: ", "MenuPrincipal", "Empezando", "Cargando"};
  ASSERT_GE(log.lines().size(), expected.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), log.lines().begin()));
  EXPECT_TRUE(log.contains("Cargado"));
}

TEST_F(SceneLoaderTest, AChosenLevelIsLoadedAsChosen) {
  choose("Pantalla0", "LoadLevel1");
  LogCapture log;
  openLoadingScene();
  EXPECT_EQ(DatosFases::Fase(), "Pantalla0");
  EXPECT_FALSE(DatosFases::UseGoButton()) << "only the first start raises it here";
  EXPECT_EQ(GameObject::Find("SceneLoader")->GetComponent<SceneLoader>()->scene, "Pantalla0");
  ASSERT_GE(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1], "Pantalla0");
  expectHeldThenSwitched(framesUntilScene("Pantalla0"));
}

struct ImageCase {
  const char* loadScreen;
  const char* fondoSprite;
  Color fondoColor;
  bool frontalShown;
  const char* captionText;
};

TEST_F(SceneLoaderTest, TheLoadingImageFollowsTheChosenName) {
  const ImageCase cases[] = {
      {"VelmoroGames", "LoadGeneric", Color::black(), true, ""},
      {"LoadLevel3", "LoadLevel3", Color::white(), false, ""},
      {"LoadInfinite", "LoadInfinite", Color::white(), false, ""},
      // The scene's own picture and caption stay.
      {"Tutorial", "LoadGeneric", Color::white(), false, "Loading..."},
      // No such sprite: the plain colour.
      {"LoadLevel9", "", Color::white(), false, ""},
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(c.loadScreen);
    choose("Pantalla0", c.loadScreen);
    openLoadingScene();
    EXPECT_EQ(spriteOf(fondo()), c.fondoSprite);
    EXPECT_EQ(fondo().color, c.fondoColor);
    EXPECT_EQ(frontal().enabled(), c.frontalShown);
    EXPECT_EQ(caption().text, c.captionText);
  }
}

TEST_F(SceneLoaderTest, TheCaptionPulsesEveryTwoSecondsOfGameTimeAndKeepsItsOwnColour) {
  choose("Pantalla0", "Tutorial");
  // The load holds for real seconds; at double speed a whole pulse and more passes within the hold.
  Time::setTimeScale(2);
  openLoadingScene();
  const Color own = caption().color;
  const struct {
    double time;
    float alpha;
  } samples[] = {{0.5, 0.5f}, {1.0, 1.0f}, {1.5, 0.5f}, {2.0, 0.0f}, {2.8, 0.8f}};
  for (const auto& s : samples) {
    while (Time::time() < s.time - 1e-6) tick();
    EXPECT_NEAR(caption().color.a, s.alpha, 0.02f) << "at " << Time::time() << " s";
    EXPECT_EQ(caption().color.r, own.r);
    EXPECT_EQ(caption().color.g, own.g);
    EXPECT_EQ(caption().color.b, own.b);
  }
  EXPECT_EQ(caption().text, "Loading...");
}

// A level that does not exist is no dead end: one line names it and the main menu comes up.
TEST_F(SceneLoaderTest, AMissingSceneSaysSoOnceAndEndsOnTheMainMenu) {
  choose("NoSuchScene", "LoadLevel1");
  LogCapture log;
  openLoadingScene();
  EXPECT_EQ(Scenes::activeName(), "MenuPrincipal");
  EXPECT_NE(GameObject::Find("MainMenu"), nullptr);
  tick(120);
  EXPECT_EQ(Scenes::activeName(), "MenuPrincipal");
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(),
                       "Scene not found: NoSuchScene; loading MenuPrincipal"),
            1);
  EXPECT_FALSE(log.contains("Cargado"));
}

// The first main menu: its play button chooses stage 1 as the arcade screen does.
TEST_F(SceneLoaderTest, TheMenuPlayButtonLoadsStageOneBehindItsLoadingImage) {
  openLoadingScene();
  ASSERT_GT(framesUntilScene("MenuPrincipal"), 0);
  DatosFases::setUseGoButton(false);
  tick();

  const auto corners = GameObject::Find("MainMenu")
                           ->transform()
                           .Find("PlayButton")
                           ->gameObject()
                           .GetComponent<RectTransform>()
                           ->GetWorldCorners();
  const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
  InputEvents& touches = engine().module<InputModule>()->events();
  // The window counts from its top-left corner.
  touches.touchDown(0, centre.x, static_cast<float>(Screen::height()) - centre.y);
  tick();
  LogCapture log;
  touches.touchUp(0, centre.x, static_cast<float>(Screen::height()) - centre.y);
  tick();

  EXPECT_TRUE(log.contains("Click"));
  EXPECT_EQ(DatosFases::Fase(), "Pantalla0");
  EXPECT_EQ(DatosFases::LoadScreen(), "LoadLevel1");
  EXPECT_TRUE(DatosFases::UseGoButton());
  EXPECT_EQ(Scenes::activeName(), "LoadingScreen");
  tick();
  EXPECT_EQ(spriteOf(fondo()), "LoadLevel1");
  EXPECT_FALSE(frontal().enabled());
  expectHeldThenSwitched(framesUntilScene("Pantalla0"));
}

// Leaving a paused level leaves the time scale at 0; the loading scene still ends.
TEST_F(SceneLoaderTest, AFrozenClockStillLetsTheLoadingSceneEnd) {
  const struct {
    const char* fase;
    const char* loadScreen;
  } cases[] = {{"Pantalla0", "LoadLevel1"}, {"MenuPrincipal", "Tutorial"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fase);
    choose(c.fase, c.loadScreen);
    Time::setTimeScale(0);
    openLoadingScene();
    expectHeldThenSwitched(framesUntilScene(c.fase));
  }
}

}  // namespace
}  // namespace zapt::testing
