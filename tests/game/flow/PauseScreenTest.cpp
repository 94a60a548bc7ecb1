/*
 * Plays Pantalla0 through key events and a button click, and checks that time scale, hero
 * controller, music, pause screen and sounds change together. The fixture puts its sound recorder
 * into the audio module before the scene loads, then lets two frames run. Each tap passes through
 * the input module and runs whole frames, so the tests read the state the scene has settled into.
 */
#include <algorithm>

#include "engine/audio/AudioModule.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UINavigation.hpp"
#include "game/bosses/OneShots.hpp"
#include "game/flow/Pause.hpp"
#include "game/flow/PauseScreen.hpp"
#include "game/player/Controller.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// Stage 1 as it loads, with its sounds written down and keys pressed as a keyboard would.
class PauseScreenTest : public GameTest {
 protected:
  PauseScreenTest() {
    engine().module<AudioModule>()->setBackend(&sounds_);
    Scenes::Load("Pantalla0");
    tick(2);
  }
  // The recorder is a member and is destroyed before the base class, so the audio module has to
  // let go of it here.
  ~PauseScreenTest() override { engine().module<AudioModule>()->setBackend(nullptr); }

  // The key is down for exactly one frame. The frames after its release give a button pressed by
  // key the time to finish before the caller checks.
  void tap(Key key) {
    engine().module<InputModule>()->events().keyDown(key);
    tick();
    engine().module<InputModule>()->events().keyUp(key);
    tick(Button::KEY_PRESS_FRAMES);
  }
  static bool screenShown() { return GameObject::Find("Canvas/PauseScreen/Pantalla") != nullptr; }
  static bool controllerOn() { return GameObject::Find("Quorl")->GetComponent<Controller>()->enabled(); }
  // Matches the whole entry, so a clip recorded with another number after "at" is not counted.
  int heard(const std::string& clip) const {
    return static_cast<int>(std::count(sounds_.played.begin(), sounds_.played.end(), clip + " at 1.000000"));
  }

  OneShots sounds_;
};

TEST_F(PauseScreenTest, EscapePausesAndResumesAsThePauseButtonDoes) {
  EXPECT_FALSE(screenShown());
  tap(Key::Escape);
  EXPECT_EQ(Time::timeScale(), 0);
  // The flag reads the other way round: true while the game runs, false while it is paused.
  EXPECT_FALSE(Pause::stoped);
  EXPECT_FALSE(controllerOn());
  EXPECT_FALSE(GameObject::FindWithTag("puntuacion")->GetComponent<AudioSource>()->isPlaying());
  EXPECT_TRUE(screenShown());
  EXPECT_EQ(heard(PauseScreen::PAUSE_SOUND), 1);
  EXPECT_EQ(heard(PauseScreen::RESUME_SOUND), 0);

  tap(Key::Escape);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Pause::stoped);
  EXPECT_TRUE(controllerOn());
  EXPECT_TRUE(GameObject::FindWithTag("puntuacion")->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(screenShown());
  EXPECT_EQ(heard(PauseScreen::PAUSE_SOUND), 1);
  EXPECT_EQ(heard(PauseScreen::RESUME_SOUND), 1);
}

TEST_F(PauseScreenTest, ThePadsStartAndBAndATouchOfTheButtonPauseTooAndTheScreenFollows) {
  for (Key key : {Key::JoystickStart, Key::JoystickB}) {
    tap(key);
    EXPECT_EQ(Time::timeScale(), 0) << static_cast<int>(key);
    EXPECT_TRUE(screenShown());
    tap(key);
    EXPECT_EQ(Time::timeScale(), 1) << static_cast<int>(key);
    EXPECT_FALSE(screenShown());
  }
  GameObject::Find("Canvas/PauseButton")->GetComponent<Button>()->onClick.Invoke();
  tick();
  EXPECT_TRUE(screenShown());
  // One pause for each of the two keys in the loop and one for the click make three; the resumes
  // in between use the other sound.
  EXPECT_EQ(heard(PauseScreen::PAUSE_SOUND), 3);
}

// The arrows walk Quorl; the HUD's buttons must not take them as a menu's.
TEST_F(PauseScreenTest, ArrowsAndReturnInPlayPressNoButton) {
  for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Return}) tap(key);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Pause::stoped);
  EXPECT_EQ(heard(PauseScreen::PAUSE_SOUND), 0);
  EXPECT_EQ(engine().module<UINavigation>()->focused(), nullptr);
}

}  // namespace
}  // namespace zapt::testing
