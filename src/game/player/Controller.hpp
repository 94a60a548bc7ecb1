#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UIEvent.hpp"

namespace zapt {
class DynamicJoystick;
}  // namespace zapt

class GameLogic;
class Player;

// Turns the player's input into the hero's calls: the on-screen arrow buttons (bound to the push and
// release calls), the on-screen joystick, the arrow keys, and fire from the space key, the first
// gamepad button or the on-screen fire button (bound to Shoot).
class Controller : public zapt::Component {
 public:
  // Content field: the on-screen stick whose horizontal value steers the hero.
  zapt::Ref<zapt::DynamicJoystick> joystick;
  // Scene editor: what else the fire control works in this level (the siege stage's catapult).
  zapt::UIEvent onShoot;

  // A movement button was held or the stick was deflected in the last frame that read input.
  inline static bool isTouch = false;
  // A shot has gone through the controls since the level started.
  inline static bool firtsTouch = false;

  void Start() override;
  void Update() override;

  void MoveRight(float multiplier);
  void MoveLeft(float multiplier);
  void Stop();
  // Fires unless the level is over or the game is paused.
  void Shoot();

  void pushRight() { rightPushed = true; }
  void pushLeft() { leftPushed = true; }
  void releaseRight() { rightPushed = false; }
  void releaseLeft() { leftPushed = false; }
  bool isRightPushed() const { return rightPushed; }
  bool isLeftPushed() const { return leftPushed; }

  static bool getTouchByUser() { return isTouch; }

 private:
  bool gameOver() const;
  float joystickValue() const;
  void steer(float j, float h);

  bool rightPushed = false;
  bool leftPushed = false;
  zapt::Ref<Player> player;
  zapt::Ref<GameLogic> gameLogic;
};
