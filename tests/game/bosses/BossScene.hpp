#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "../balls/BallScene.hpp"
#include "game/bosses/minion.hpp"

namespace zapt::testing {

// A boss stage cut down to what the fight reads: the referee "StartEnd", the minions' sound
// source, an arcade spawner with nothing to drop, and a canvas with the score label and the life
// bar. Bosses and minions are copies of the game's own templates.
class BossScene : public BallScene {
 protected:
  BossScene();

  // A copy of a boss (the bomb boss unless told) that hangs where it is put; its start runs on the
  // next frame.
  GameObject& boss(glm::vec2 at = {0, 3}, const std::string& templatePath = "bosses/Boss bomba");
  // A copy of the stage-1 minion, hanging unless told otherwise.
  GameObject& minionAt(glm::vec2 at, float size = 1, bool hanging = true);
  // Every live minion, in creation order.
  static std::vector<minion*> minions();
  // Live objects of the running scene with this name.
  static std::vector<GameObject*> named(const std::string& name);
  // Touches `target` with a trigger carrying `tag` for a few physics steps, then takes it away.
  void touch(const GameObject& target, const std::string& tag = "Flecha");
};

}  // namespace zapt::testing
