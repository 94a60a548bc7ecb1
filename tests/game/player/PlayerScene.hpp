#pragma once
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/InputEvents.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/player/Controller.hpp"
#include "game/player/Player.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// A touch level around the game's hero template: the referee on "StartEnd", the two audio sources
// the hero plays on, the three hearts, a floor, and the game running (not paused).
class PlayerScene : public GameTest {
 protected:
  static constexpr float FLOOR_TOP = -11.5f;

  PlayerScene();

  Player& player() const { return *hero->GetComponent<Player>(); }
  Controller& controller() const { return *hero->GetComponent<Controller>(); }
  Animator& animator() const { return *hero->GetComponent<Animator>(); }
  GameLogic& gameLogic() const { return *referee->GetComponent<GameLogic>(); }
  float heroX() const { return hero->transform().position().x; }
  InputEvents& input();

  // Runs frames of 1/60 s until `seconds` of game time have gone by.
  void tickFor(double seconds);
  // The level has run long enough for the hero to walk.
  void pastStartLock() { tickFor(Player::MOVE_LOCK + 0.05); }
  // What the physics reports when an object carrying `tag` begins to touch the hero.
  void touchedBy(const std::string& tag);
  // The same for a trigger contact, as a boss ray makes.
  void rayTouches();
  bool heartThere(const std::string& name) const;
  int shotsInFlight() const;

  Ref<GameObject> hero;
  Ref<GameObject> referee;
};

}  // namespace zapt::testing
