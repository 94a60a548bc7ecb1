#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// The game's main menu scene, run on the built content from a fresh data folder.
class MenuScene : public GameTest {
 protected:
  // Loads the menu and runs its first frame, in which everything starts.
  void openMenu();
  // Runs frames until `done` holds at the end of one; the frames run, or -1 after `maxFrames`.
  template <class Done>
  int framesUntil(Done done, int maxFrames = 1200) {
    for (int i = 1; i <= maxFrames; ++i) {
      tick();
      if (done()) return i;
    }
    return -1;
  }
  // Presses a button of the scene by its object path, as a click on it does.
  static void press(const std::string& path);
  // Found whether active or not.
  static GameObject& object(const std::string& path);
  static glm::vec3 cameraPosition();
};

}  // namespace zapt::testing
