/*
 * Hands SDL events to SdlInputBridge and checks the InputEvents it leaves for the game. The bridge
 * writes into events_, and take() returns what has gathered there and empties it, so a test can
 * drop earlier events before the part it checks. Keyboard, mouse, finger and window events are
 * built by hand, while the controller tests use a virtual joystick and SDL's real event queue.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Screen.hpp"
#include "engine/input/InputEvents.hpp"
#include "platform/sdl/SdlInputBridge.hpp"

namespace zapt {
namespace {

using Kind = InputEvent::Kind;

class SdlInputBridgeTest : public ::testing::Test {
 protected:
  // Positions depend on this size: y is turned over using the height, and finger positions are
  // fractions of the whole screen.
  SdlInputBridgeTest() { Screen::setSize(800, 600); }

  SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
  SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union whose members all begin with the type, so this writes the same bytes as
    // e.type.
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  std::vector<InputEvent> take() { return events_.take(); }

  float pixelsPerPoint_ = 1;
  InputEvents events_;
  // Declared after the two members it uses, so they exist before it and outlive it. The scale is
  // read through a lambda at the time of use, which lets a test change pixelsPerPoint_ after the
  // bridge is built.
  SdlInputBridge bridge_{events_, [this] { return pixelsPerPoint_; }};
};

TEST(SdlInputBridgeKeys, TheGameReadsItsOwnKeysAndNoOthers) {
  struct Case {
    SDL_Keycode sdl;
    std::optional<Key> game;
  };
  // Two SDL keys may share one game key: the keypad's Enter reads as Return, and Android's back
  // button as Escape. Keys the game has no use for give nullopt.
  const Case cases[] = {
      {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},
      {SDLK_SPACE, Key::Space},
      {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_AC_BACK, Key::Escape},
      {SDLK_F11, Key::F11},
      {SDLK_a, Key::A},
      {SDLK_x, Key::X},
      {SDLK_z, Key::Z},
      {SDLK_0, Key::Alpha0},
      {SDLK_9, Key::Alpha9},
      {SDLK_F1, std::nullopt},
      {SDLK_LSHIFT, std::nullopt},
      {SDLK_KP_1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlInputBridge::keyOf(c.sdl), c.game) << SDL_GetKeyName(c.sdl);
}

TEST_F(SdlInputBridgeTest, KeysGoDownAndUpOnceWhateverTheKeyRepeatSends) {
  bridge_.handle(key(SDL_KEYDOWN, SDLK_SPACE));
  bridge_.handle(key(SDL_KEYDOWN, SDLK_SPACE, 1));
  bridge_.handle(key(SDL_KEYDOWN, SDLK_F1));
  bridge_.handle(key(SDL_KEYUP, SDLK_SPACE));
  const auto events = take();
  // Four events go in and two come out: the repeat is dropped, and F1 is no key of the game.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, Kind::KeyDown);
  EXPECT_EQ(events[0].key, Key::Space);
  EXPECT_EQ(events[1].kind, Kind::KeyUp);
}

TEST_F(SdlInputBridgeTest, TheLeftMouseButtonIsTouchZeroInDrawablePixels) {
  pixelsPerPoint_ = 2;                  // a high-DPI window: 400 x 300 points over 800 x 600 pixels
  bridge_.handle(mouseMotion(10, 10));  // no button: no touch
  bridge_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));
  bridge_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
  bridge_.handle(mouseMotion(110, 60));
  bridge_.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 70));
  bridge_.handle(mouseMotion(130, 80));
  const auto events = take();
  // Only the left button's press, the move while it is held and its release count. The right
  // button and the moves before and after leave nothing.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, Kind::TouchDown);
  EXPECT_EQ(events[0].finger, 0);
  // (100, 50) in points is (200, 100) in pixels at a scale of 2, and 100 from the top is 500 from
  // the bottom.
  EXPECT_EQ(events[0].position, glm::vec2(200, 600 - 100)) << "the game counts from the bottom";
  EXPECT_EQ(events[1].kind, Kind::TouchMove);
  EXPECT_EQ(events[1].position, glm::vec2(220, 600 - 120));
  EXPECT_EQ(events[2].kind, Kind::TouchUp);
  EXPECT_EQ(events[2].position, glm::vec2(240, 600 - 140));
}

TEST_F(SdlInputBridgeTest, MouseEventsMadeUpFromATouchAreNotASecondTouch) {
  // SDL marks mouse events it makes from a touch with this id. The finger event for the same touch
  // arrives as well, so taking both would turn one press into two touches.
  bridge_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(take().empty());
}

TEST_F(SdlInputBridgeTest, FingersAreTouchesNumberedFromTheLowestFree) {
  // SDL's finger ids are arbitrary numbers, while the game's are small indices: 71 becomes 0 and
  // 72 becomes 1. Finger positions are fractions, so this one is at 0.5 * 800 = 400 across and
  // 0.25 * 600 = 150 from the top.
  bridge_.handle(finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f));
  bridge_.handle(finger(SDL_FINGERDOWN, 72, 0.1f, 0.1f));
  bridge_.handle(finger(SDL_FINGERMOTION, 72, 0.2f, 0.1f));
  bridge_.handle(finger(SDL_FINGERUP, 71, 0.5f, 0.25f));
  bridge_.handle(finger(SDL_FINGERDOWN, 73, 0.9f, 0.9f));
  bridge_.handle(finger(SDL_FINGERMOTION, 99, 0.3f, 0.3f));  // never went down
  const auto events = take();
  // Six events went in; the move of finger 99 is left out because it has no number.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].finger, 0);
  EXPECT_EQ(events[0].position, glm::vec2(400, 600 - 150));
  EXPECT_EQ(events[1].finger, 1);
  EXPECT_EQ(events[2].kind, Kind::TouchMove);
  EXPECT_EQ(events[2].finger, 1);
  EXPECT_EQ(events[3].kind, Kind::TouchUp);
  EXPECT_EQ(events[3].finger, 0);
  EXPECT_EQ(events[4].kind, Kind::TouchDown);
  EXPECT_EQ(events[4].finger, 0) << "the lifted finger's number is free again";
}

TEST_F(SdlInputBridgeTest, AFingerWhileTheMouseIsDownTakesTheNextNumber) {
  bridge_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
  bridge_.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  const auto events = take();
  ASSERT_EQ(events.size(), 2u);
  // The mouse holds number 0 for as long as its button is down.
  EXPECT_EQ(events[1].finger, 1);
}

TEST_F(SdlInputBridgeTest, WindowFocusIsReported) {
  bridge_.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
  bridge_.handle(window(SDL_WINDOWEVENT_RESIZED));
  bridge_.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  const auto events = take();
  // The resize between the two focus changes leaves no event.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, Kind::Focus);
  EXPECT_FALSE(events[0].focused);
  EXPECT_TRUE(events[1].focused);
}

// A virtual game controller: SDL maps its buttons and axes in the standard controller order.
class SdlInputBridgeControllerTest : public SdlInputBridgeTest {
 protected:
  void SetUp() override {
    // The asserts can end SetUp at any step and TearDown runs all the same, which is why device_
    // and joystick_ start out at values that mean there is nothing to undo.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    // Lets the bridge see the controller being added before a test presses anything.
    forward();
  }
  void TearDown() override {
    // The unplugging test closes and detaches the joystick itself and resets both members, so
    // neither is done twice.
    if (joystick_) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // Hands SDL's pending controller events to the bridge.
  void forward() {
    // Virtual buttons and axes only store a value; SDL turns it into events when it next updates
    // its joysticks, which pumping does.
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) bridge_.handle(e);
  }

  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// SDL reports a controller's axes and buttons of one update in an order of its own.
std::vector<InputEvent> ofKind(const std::vector<InputEvent>& events, std::initializer_list<Kind> kinds) {
  // Keeps the order among the kinds asked for, so a press can still be checked to come before its
  // release while stick events are set aside.
  std::vector<InputEvent> found;
  for (const InputEvent& e : events) {
    if (std::find(kinds.begin(), kinds.end(), e.kind) != kinds.end()) found.push_back(e);
  }
  return found;
}

TEST_F(SdlInputBridgeControllerTest, ButtonZeroAndTheLeftStickReachTheGame) {
  // Drops whatever plugging in the controller produced, so that the total at the end counts only
  // this test's events.
  take();
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_X, 1);
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, -32767);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 20000);
  forward();
  // Released only after forward() has sent the press. Set before it, the 0 would overwrite the 1
  // and no press would be seen.
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 0);
  forward();
  const auto events = take();
  const auto buttons = ofKind(events, {Kind::KeyDown, Kind::KeyUp});
  ASSERT_EQ(buttons.size(), 2u) << "button X is not read";
  EXPECT_EQ(buttons[0].kind, Kind::KeyDown);
  EXPECT_EQ(buttons[0].key, Key::Joystick1Button0);
  EXPECT_EQ(buttons[1].kind, Kind::KeyUp);
  const auto sticks = ofKind(events, {Kind::Stick});
  ASSERT_EQ(sticks.size(), 1u) << "the vertical axis is not read";
  // The axis is scaled by 32767, so -32767 becomes exactly -1.
  EXPECT_FLOAT_EQ(sticks[0].value, -1.0f);
  // One press, one release and one stick event: button X and the vertical axis leave nothing of
  // any kind.
  EXPECT_EQ(events.size(), 3u);
}

// B and start take a menu back (or pause a level), the D-pad walks the menus as the arrows do.
TEST_F(SdlInputBridgeControllerTest, BStartAndTheDPadReadAsTheirKeys) {
  const std::pair<SDL_GameControllerButton, Key> cases[] = {
      {SDL_CONTROLLER_BUTTON_B, Key::JoystickB},    {SDL_CONTROLLER_BUTTON_START, Key::JoystickStart},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}};
  for (const auto& [button, key] : cases) {
    // Empties the queue for each button, so the two events found below belong to this one.
    take();
    SDL_JoystickSetVirtualButton(joystick_, button, 1);
    forward();
    SDL_JoystickSetVirtualButton(joystick_, button, 0);
    forward();
    const auto presses = ofKind(take(), {Kind::KeyDown, Kind::KeyUp});
    ASSERT_EQ(presses.size(), 2u) << "button " << button;
    EXPECT_EQ(presses[0].key, key) << "button " << button;
    EXPECT_EQ(presses[1].kind, Kind::KeyUp) << "button " << button;
  }
}

TEST_F(SdlInputBridgeControllerTest, UnpluggingLetsGoOfTheButtonAndTheStick) {
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  forward();
  // The press and the stick's move are dropped here, so whatever follows comes from the
  // unplugging.
  take();
  SDL_JoystickClose(joystick_);
  // Cleared along with device_ below, because TearDown acts on what these two still hold.
  joystick_ = nullptr;
  SDL_JoystickDetachVirtual(device_);
  device_ = -1;
  // The bridge learns of the removal only when SDL's event for it is passed on.
  forward();
  const auto events = take();
  const auto buttons = ofKind(events, {Kind::KeyDown, Kind::KeyUp});
  const auto sticks = ofKind(events, {Kind::Stick});
  ASSERT_FALSE(buttons.empty());
  // The last event of each kind is checked rather than the number of them, since what matters is
  // the state the game is left in: button up and stick at rest. A second release or centring would
  // pass too.
  EXPECT_EQ(buttons.back().kind, Kind::KeyUp);
  ASSERT_FALSE(sticks.empty());
  EXPECT_EQ(sticks.back().value, 0.0f);
}

}  // namespace
}  // namespace zapt
