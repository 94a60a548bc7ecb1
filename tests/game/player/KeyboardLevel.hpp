#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/input/InputEvents.hpp"
#include "engine/input/Key.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// A scene of the classic build, loaded by name as the game loads it (so it has its build index),
// with the keys pressed through the engine's input.
class KeyboardLevel : public EngineTest {
 protected:
  KeyboardLevel() : EngineTest(gameContent(), "classic") {}

  void load(const std::string& scene);
  GameObject& hero() const;
  InputEvents& input();
  // Down for one frame, then up for one.
  void press(Key key);
  void hold(Key key) { input().keyDown(key); }
  void release(Key key) { input().keyUp(key); }
  // Frames of 1/60 s until `seconds` of game time have gone by.
  void tickFor(double seconds);
  // What the physics reports when an object named and tagged so begins to touch the hero.
  GameObject& touchedBy(const std::string& tag, const std::string& name = "Otro");
  // Names of the objects that appeared during `frames` frames.
  std::vector<std::string> spawnedOver(int frames);
  static std::vector<GameObject*> named(const std::string& name);
};

}  // namespace zapt::testing
