/*
 * Reads the stick, the horizontal axis and the held arrow buttons once a frame and turns them into
 * one walking or stopping call on the Player beside it. Shots go through Shoot, from Update or
 * straight from an on-screen button. Once GameLogic reports the game over, Update reads no more
 * input.
 */
#include "game/player/Controller.hpp"

#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "engine/ui/DynamicJoystick.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/flow/Pause.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

void Controller::Start() {
  rightPushed = false;
  leftPushed = false;
  player = GetComponent<Player>();
  firtsTouch = false;
  GameObject* startEnd = GameObject::Find(GameLogic::OBJECT_NAME);
  // Without this object gameLogic stays null and gameOver() answers false, so the controls never
  // lock.
  gameLogic = startEnd ? startEnd->GetComponent<GameLogic>() : nullptr;
}

void Controller::Update() {
  if (gameOver()) return;
  const float j = joystickValue();
  const float h = Input::GetAxis("Horizontal");
  // Keys do not count as touching the screen.
  isTouch = rightPushed || leftPushed || j != 0;
  steer(j, h);
  if (Input::GetKey(Key::Space) || Input::GetKey(Key::Joystick1Button0)) Shoot();
}

// A key deflection wins over the stick; a held button alone gives 0, which the hero walks at full
// speed. Right wins when the inputs disagree.
void Controller::steer(float j, float h) {
  // With h = -0.5 and j = 0.3 the size comes from the key, 0.5, but the direction from the
  // right-hand test, so he walks right at half speed.
  const float multiplier = h != 0 ? std::fabs(h) : std::fabs(j);
  if (j > 0 || h > 0 || rightPushed) {
    MoveRight(multiplier);
  } else if (j < 0 || h < 0 || leftPushed) {
    MoveLeft(multiplier);
  } else {
    Stop();
  }
}

void Controller::MoveRight(float multiplier) {
  if (player) player->moveRight(multiplier);
}

void Controller::MoveLeft(float multiplier) {
  if (player) player->moveLeft(multiplier);
}

void Controller::Stop() {
  if (player) player->stop();
}

void Controller::Shoot() {
  // Update's own check does not cover a button bound straight to this method, so the end of the
  // level is tested again here.
  if (gameOver() || !Pause::getIsPause()) return;
  if (player) player->shoot();
  onShoot.Invoke();
  firtsTouch = true;
}

bool Controller::gameOver() const { return gameLogic && gameLogic->getIsGameOver(); }

float Controller::joystickValue() const { return joystick ? joystick->Horizontal() : 0.0f; }

ZAPT_CLASS_WIDE(Controller::isTouch, Controller::firtsTouch);
ZAPT_COMPONENT(Controller, FIELD(joystick), FIELD(onShoot), SHOWN(rightPushed, isRightPushed),
               SHOWN(leftPushed, isLeftPushed));
ZAPT_ACTIONS(Controller, ACTION(Shoot), ACTION(pushRight), ACTION(pushLeft), ACTION(releaseRight),
             ACTION(releaseLeft), ACTION(MoveRight), ACTION(MoveLeft), ACTION(Stop));
