/*
 * Drives the hero through its on-screen buttons, stick, keys and gamepad, then checks its
 * position, its walk parameters, the shots in flight and the static touch flags of Controller.
 * Touches and keys enter through the engine's input and take effect when the next frame runs,
 * while other steps call the controller's own push, release and Shoot methods. Tests that need
 * walking first run past the start lock, since the hero refuses to move early in a level. The last
 * tests cover a widget that follows a finger and a touch handler that logs.
 */
#include <string>

#include "PlayerScene.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/services/LogCapture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasProjection.hpp"
#include "engine/ui/DynamicJoystick.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/flow/Pause.hpp"
#include "game/player/Controller.hpp"
#include "game/player/Mover_joystick.hpp"
#include "game/player/toque.hpp"

namespace zapt::testing {
namespace {

// The hero's own controls from its template, driven by touches, keys and the gamepad.
class ControllerTest : public PlayerScene {
 protected:
  static constexpr int STICK_FINGER = 1;
  static constexpr int BUTTON_FINGER = 2;
  // Where the stick appears under the finger, in window pixels from the top-left.
  static constexpr glm::vec2 STICK_AT{200, 300};

  // The window position of the centre of a control of the hero's canvas.
  glm::vec2 windowPointOf(const std::string& control) const {
    // The hero is instantiated from its template, so its object name carries the "(Clone)" suffix.
    auto* rect = GameObject::Find("Quorl(Clone)/Controles/" + control)->GetComponent<RectTransform>();
    const CanvasProjection projection = CanvasProjection::of(rect->canvas());
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the centre.
    const glm::vec2 centre = (projection.toScreen(corners[0]) + projection.toScreen(corners[2])) * 0.5f;
    // Projected points count y upwards from the bottom, touches count it downwards from the top.
    return {centre.x, Screen::height() - centre.y};
  }
  // The stick's radius in window pixels.
  float stickRadius() const {
    auto* joystick = controller().joystick.get();
    // Half the background's width in canvas units, times the canvas scale, gives window pixels.
    return joystick->background->rect().size().x * 0.5f * joystick->background->canvas()->screenScale();
  }
  // A finger lands on the stick's area and is dragged to a horizontal deflection.
  void deflectStick(float deflection) {
    // The first frame places the stick under the finger, so the drag must come after it to count
    // as a deflection. At 0.5 the finger ends half a radius to the right.
    input().touchDown(STICK_FINGER, STICK_AT.x, STICK_AT.y);
    tick();
    input().touchMove(STICK_FINGER, STICK_AT.x + deflection * stickRadius(), STICK_AT.y);
    tick();
  }
  void releaseStick() {
    input().touchUp(STICK_FINGER, STICK_AT.x, STICK_AT.y);
    tick();
  }
  // The horizontal key axis at a value the keys' smoothing never has to reach: the gamepad stick.
  void holdKeyAxis(float h) {
    // The value stays until it is set again, so a caller has to pass 0 to let go.
    input().gamepadStick(h);
    tick();
  }
  // How far one frame of the controls moves the hero.
  float stepOfOneFrame() {
    // Inputs must already be in place, since a single frame is measured.
    const float x = heroX();
    tick();
    return heroX() - x;
  }
};

struct SteerCase {
  const char* what;
  bool rightButton;
  bool leftButton;
  float stick;
  float keys;
  // The sign is the direction: -0.5 is half a step to the left.
  float step;  // in units of the hero's speed
  bool touching;
};

TEST_F(ControllerTest, ButtonsStickAndKeysSteerTheHero) {
  // The mixed rows fix the priorities. Keys at 0.3 beat a full stick, the right button beats the
  // left, and a button sets the direction while a deflected stick still sets the size, so right
  // against -0.5 gives +0.5. Keys alone do not count as touching.
  const SteerCase cases[] = {
      {"right button", true, false, 0, 0, 1, true},
      {"left button", false, true, 0, 0, -1, true},
      {"stick half right", false, false, 0.5f, 0, 0.5f, true},
      {"stick half left", false, false, -0.5f, 0, -0.5f, true},
      {"keys over a full stick", false, false, 1, 0.3f, 0.3f, true},
      {"keys alone", false, false, 0, 0.6f, 0.6f, false},
      {"keys left alone", false, false, 0, -0.6f, -0.6f, false},
      {"right button against the stick", true, false, -0.5f, 0, 0.5f, true},
      {"both buttons", true, true, 0, 0, 1, true},
      {"nothing", false, false, 0, 0, 0, false},
  };
  pastStartLock();
  for (const SteerCase& c : cases) {
    if (c.rightButton) controller().pushRight();
    if (c.leftButton) controller().pushLeft();
    if (c.stick != 0) deflectStick(c.stick);
    if (c.keys != 0) holdKeyAxis(c.keys);
    // With a speed of 0.6, keys at 0.3 must move the hero by 0.18.
    EXPECT_NEAR(stepOfOneFrame(), c.step * player().speed, 1e-3) << c.what;
    EXPECT_EQ(Controller::isTouch, c.touching) << c.what;
    EXPECT_EQ(Controller::getTouchByUser(), c.touching) << c.what;
    EXPECT_EQ(animator().GetBool("caminaDerecha"), c.step > 0) << c.what;
    EXPECT_EQ(animator().GetBool("caminaIzquierda"), c.step < 0) << c.what;
    // Each row leaves the controls neutral, or a held button or axis would leak into the next one.
    controller().releaseRight();
    controller().releaseLeft();
    if (c.stick != 0) releaseStick();
    if (c.keys != 0) holdKeyAxis(0);
    player().stop();
  }
}

TEST_F(ControllerTest, TheTemplatesButtonsPressAndReleaseTheArrowsAndFire) {
  pastStartLock();
  for (const char* arrow : {"Derecha", "Izquierda"}) {
    const glm::vec2 at = windowPointOf(arrow);
    input().touchDown(BUTTON_FINGER, at.x, at.y);
    tick();
    EXPECT_EQ(controller().isRightPushed(), std::string(arrow) == "Derecha") << arrow;
    EXPECT_EQ(controller().isLeftPushed(), std::string(arrow) == "Izquierda") << arrow;
    input().touchUp(BUTTON_FINGER, at.x, at.y);
    tick();
    EXPECT_FALSE(controller().isRightPushed() || controller().isLeftPushed()) << arrow;
  }
  // The arrows alone leave this flag down; the fire button below raises it on the press, without
  // waiting for the finger to lift.
  EXPECT_FALSE(Controller::firtsTouch);
  const glm::vec2 fire = windowPointOf("Disparo");
  input().touchDown(BUTTON_FINGER, fire.x, fire.y);
  tick();
  EXPECT_TRUE(Controller::firtsTouch);
  EXPECT_EQ(shotsInFlight(), 1);
}

TEST_F(ControllerTest, SpaceAndTheGamepadButtonFireEveryFrameTheyAreHeld) {
  pastStartLock();
  for (Key fire : {Key::Space, Key::Joystick1Button0}) {
    Controller::firtsTouch = false;
    // Shots of the previous key may still be flying, so the difference is what counts.
    const int before = shotsInFlight();
    input().keyDown(fire);
    tickFor(0.5);
    // The normal gun lets one shot through at once and then one every 0.3 s.
    EXPECT_EQ(shotsInFlight() - before, 2) << static_cast<int>(fire);
    EXPECT_TRUE(Controller::firtsTouch);
    input().keyUp(fire);
    // This pause outlasts the gun's 0.3 s interval, so the next key gets its first shot at once.
    tickFor(0.5);
  }
}

TEST_F(ControllerTest, AfterTheLevelEndsNoInputActsAndTouchingKeepsItsLastValue) {
  pastStartLock();
  controller().pushRight();
  tick();
  EXPECT_TRUE(Controller::isTouch);
  // The level ends before the button is released, so the controller no longer updates the touching
  // flag and it keeps the true of the last live frame.
  gameLogic().setGameOver();
  controller().releaseRight();
  const float x = heroX();
  holdKeyAxis(1);
  input().keyDown(Key::Space);
  tickFor(0.5);
  // A direct call is refused as well, not just the held key.
  controller().Shoot();
  EXPECT_FLOAT_EQ(heroX(), x);
  EXPECT_TRUE(Controller::isTouch);
  EXPECT_FALSE(Controller::firtsTouch);
  EXPECT_EQ(shotsInFlight(), 0);
}

TEST_F(ControllerTest, WhilePausedFireIsRefusedAndAPressedArrowWaits) {
  pastStartLock();
  // The argument reads backwards: false pauses the game and true lets it run, as the scene's
  // constructor does.
  Pause::setStoped(false);
  controller().setEnabled(false);
  controller().Shoot();
  EXPECT_FALSE(Controller::firtsTouch);
  tick();
  EXPECT_EQ(shotsInFlight(), 0);
  // The press is remembered while the controller is disabled and turns into a full step on the
  // first frame after it is enabled.
  controller().pushRight();
  const float x = heroX();
  tick(3);
  EXPECT_FLOAT_EQ(heroX(), x);
  Pause::setStoped(true);
  controller().setEnabled(true);
  EXPECT_NEAR(stepOfOneFrame(), player().speed, 1e-4);
  controller().Shoot();
  EXPECT_TRUE(Controller::firtsTouch);
}

TEST_F(ControllerTest, EveryStartClearsTheFlagsOfTheLastLevel) {
  // Both flags are raised before the first frame, because that is when the controller starts and
  // clears them. Running past the start lock first would miss it.
  Controller::firtsTouch = true;
  controller().pushLeft();
  tick();
  EXPECT_FALSE(Controller::firtsTouch);
  EXPECT_FALSE(controller().isLeftPushed());
}

TEST_F(ControllerTest, ForwardsMovementCallsToTheHero) {
  pastStartLock();
  controller().setEnabled(false);
  float x = heroX();
  // No frame runs between these calls, so each difference is the step of one call: 0.5 of the
  // speed 0.6 is 0.3, and a multiplier of 0 means the full 0.6.
  controller().MoveRight(0.5f);
  EXPECT_NEAR(heroX() - x, 0.3f, 1e-4);
  x = heroX();
  controller().MoveLeft(0);
  EXPECT_NEAR(heroX() - x, -0.6f, 1e-4);
  EXPECT_TRUE(animator().GetBool("caminaIzquierda"));
  controller().Stop();
  EXPECT_FALSE(animator().GetBool("caminaIzquierda"));
}

class MoverJoystickTest : public GameTest {};

TEST_F(MoverJoystickTest, TheWidgetFollowsTheFirstFingerAndStaysWithoutOne) {
  GameObject& widget = make("LeftController");
  widget.transform().setPosition({1, 2, 3});
  auto& joystick = widget.AddComponent<Joystick>();
  make("Mover").AddComponent<Mover_joystick>().leftController = &joystick;
  tick(2);
  // Without a finger two frames leave the widget where it was put.
  EXPECT_EQ(widget.transform().position(), glm::vec3(1, 2, 3));
  // Touches count from the top, so this finger is 88 pixels above the bottom edge.
  engine().module<InputModule>()->events().touchDown(0, 146, Screen::height() - 88.0f);
  tick();
  EXPECT_NEAR(widget.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(widget.transform().position().y, 10, 1e-4);
  // Depth is kept; the finger moves the widget in x and y.
  EXPECT_FLOAT_EQ(widget.transform().position().z, 3);
}

TEST(toqueTest, ATouchDownOnlyLogs) {
  toque probe;
  LogCapture log;
  probe.OnTouchDown();
  // The whole log is compared, so an extra line would fail too.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Toca"});
}

}  // namespace
}  // namespace zapt::testing
