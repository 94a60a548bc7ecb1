#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

// The core boss's ray: while it burns it sweeps its hit area along the floor, covering a share of the
// way left each physics step, so it races off and slows as it nears the far side.
class BossRay : public zapt::Component {
 public:
  // The sweep's goals, on the floor beyond either wall, and where it is over.
  static constexpr float GOAL_X = 23;
  static constexpr float GOAL_Y = -13;
  static constexpr float OVER_PAST = 22;
  // Where the animation's own sweep sets the hit area off from, off screen.
  static constexpr float START_X = 27;

  // Content fields.
  zapt::Ref<zapt::GameObject> looker;
  zapt::Ref<zapt::GameObject> skillCollider;
  bool raySkill = false;
  // The sweep runs towards x = 23; otherwise towards x = −23.
  bool leftAttack = false;
  // The share of the remaining way covered per physics step.
  float skillSpeed = 0.025f;

  // One physics step of a sweep from `at`.
  static glm::vec3 sweepStep(glm::vec3 at, bool leftAttack, float skillSpeed);
  // A sweep now at `x` is over.
  static bool sweepOver(float x, bool leftAttack);

  // For the animation data: a sweep in a random direction from beyond the wall it starts behind.
  void RaySkill();
  void RandomDirection();

  void FixedUpdate() override;
};
