#pragma once
#include <string>

#include "BossScene.hpp"
#include "game/bosses/BossRay.hpp"
#include "game/bosses/JefeCentral.hpp"

namespace zapt::testing {

// The boss stage with the core boss's ray laid out as stage 5 has it: the ray object "Skill_Ray_boss"
// with its aim and its beam, the hit area "SkillCollider" and the warning sign "aviso_rayo", all
// waiting out of view.
class CoreScene : public BossScene {
 protected:
  CoreScene();

  // A copy of the core boss hanging at `at`; its start runs on the next frame.
  GameObject& core(glm::vec2 at = {6, 8}) { return boss(at, "bosses/Boss central"); }
  static BossRay& ray() { return *GameObject::Find("Skill_Ray_boss")->GetComponent<BossRay>(); }
  static GameObject& beam() { return *GameObject::Find("Skill_Ray_boss/Rayo"); }
  static GameObject& hitArea() { return *GameObject::Find("SkillCollider"); }
  static GameObject& warning() { return *GameObject::Find("aviso_rayo"); }
};

}  // namespace zapt::testing
