#pragma once
#include <glm/vec2.hpp>

#include "BossScene.hpp"
#include "game/bosses/JefeAsedio.hpp"

namespace zapt::testing {

// The siege stage cut down to its fight: the boss stage of BossScene with a floor, the catapult
// and its rock, the charge bar, the rock launcher and a stand-in for Quorl that only carries his
// tag. The boss, his minions and the catapult are the game's own templates.
class SiegeScene : public BossScene {
 protected:
  SiegeScene();

  // A copy of the siege boss; its start runs on the next frame.
  GameObject& siegeBoss(glm::vec2 at = {0, 3});
  // A rock in flight overlapping the boss's body for a physics step, then gone.
  void rockOn(const GameObject& boss);
  // Every minion and ball goes, as if shot down.
  void clearField();
  GameObject& quorl() { return *quorl_; }

  Ref<GameObject> quorl_;
};

}  // namespace zapt::testing
