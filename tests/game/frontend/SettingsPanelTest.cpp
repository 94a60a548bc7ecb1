/*
 * Opens the menu before each test and checks the settings toggles, the press sounds of the scene's
 * buttons and the question that the back key raises before quitting. Toggles are pressed by path,
 * while the back key test sends key events, so focus and navigation take part. Results are read
 * from the settings, the labels and the application's request log.
 */
#include "MenuScene.hpp"
#include "engine/app/AppRequestLog.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/ApplicationModule.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UINavigation.hpp"
#include "game/frontend/Mute_audios.hpp"
#include "game/presentation/ScreenShake.hpp"

namespace zapt::testing {
namespace {

class SettingsPanelTest : public MenuScene {
 protected:
  SettingsPanelTest() { openMenu(); }
  static std::string label(const std::string& button) {
    return object("SettingsMenu/Tabla/" + button + "/Text").GetComponent<Text>()->text;
  }
  const AppRequestLog& app() { return engine().module<ApplicationModule>()->requests(); }
};

TEST_F(SettingsPanelTest, EachToggleFlipsItsSettingAndItsLabelSaysSo) {
  tick();
  EXPECT_EQ(label("Sonido"), "SOUND: ON");
  EXPECT_EQ(label("Temblor"), "SHAKE: ON");
  EXPECT_EQ(label("PantallaCompleta"), "FULLSCREEN: OFF");
  for (const char* button : {"Sonido", "Temblor", "PantallaCompleta"})
    press("SettingsMenu/Tabla/" + std::string(button));
  tick();
  EXPECT_TRUE(Mute_audios::soundOff());
  EXPECT_FALSE(ScreenShake::enabled());
  EXPECT_TRUE(app().fullscreen());
  EXPECT_EQ(label("Sonido"), "SOUND: OFF");
  EXPECT_EQ(label("Temblor"), "SHAKE: OFF");
  EXPECT_EQ(label("PantallaCompleta"), "FULLSCREEN: ON");
}

TEST_F(SettingsPanelTest, EveryMenuButtonPlaysAPressSoundFromTheGeneratedUiClips) {
  int buttons = 0;
  for (Button* b : Scene::current()->componentsOf<Button>()) {
    ASSERT_NE(b->pressSound, nullptr) << b->gameObject().name();
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(b->pressSound->path().rfind("sfx/ui/", 0), 0u) << b->gameObject().name();
    ++buttons;
  }
  // Without a lower bound, a scene with no buttons would pass the loop unchecked.
  EXPECT_GT(buttons, 30);
}

// The back key on the main screen asks first; "no" (which the back key also answers) keeps the game.
TEST_F(SettingsPanelTest, BackOnTheMainScreenAsksBeforeQuitting) {
  press("Intro/SkipButton");
  // The question belongs to the main screen, so the test waits until the camera is over it before
  // pressing back.
  ASSERT_GT(framesUntil([] { return cameraPosition().x == object("MainMenu").transform().position().x; }), 0);
  GameObject& question = object("MainMenu/PreguntaSalir");
  // Press and release get separate frames so that both are seen. The frames after the release let
  // a button pressed by key finish before the next key arrives.
  auto tap = [this](Key key) {
    engine().module<InputModule>()->events().keyDown(key);
    tick();
    engine().module<InputModule>()->events().keyUp(key);
    tick(Button::KEY_PRESS_FRAMES);
  };
  EXPECT_FALSE(question.activeSelf());
  tap(Key::Escape);
  EXPECT_TRUE(question.activeSelf());
  EXPECT_EQ(app().quitRequests(), 0);
  tap(Key::Escape);
  EXPECT_FALSE(question.activeSelf());
  // Opens the question a third time after Escape opened and closed it. The first arrow key lands
  // on "No", so a hasty Return keeps the game; Left moves to the other answer, whose press makes
  // the one quit request.
  tap(Key::Escape);
  tap(Key::Down);
  ASSERT_NE(engine().module<UINavigation>()->focused(), nullptr);
  EXPECT_EQ(engine().module<UINavigation>()->focused()->gameObject().name(), "No");
  tap(Key::Left);
  tap(Key::Return);
  EXPECT_EQ(app().quitRequests(), 1);
}

}  // namespace
}  // namespace zapt::testing
