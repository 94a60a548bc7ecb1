/*
 * Sweeps a hit area across the floor while raySkill is set and keeps looker turned to it. RaySkill
 * picks a side, places the area there and sets the flag; FixedUpdate then moves it until it passes
 * the end line and clears the flag.
 */
#include "game/bosses/BossRay.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/services/Random.hpp"

using namespace zapt;

glm::vec3 BossRay::sweepStep(glm::vec3 at, bool leftAttack, float skillSpeed) {
  const glm::vec3 goal(leftAttack ? GOAL_X : -GOAL_X, GOAL_Y, at.z);
  // From x = -27 towards 23 at 0.025, the first step covers 1.25 and the next a little less.
  return at + (goal - at) * skillSpeed;
}

// The line at 22 lies short of the goal at 23, since steps that cover a share of the way only
// close in on it.
bool BossRay::sweepOver(float x, bool leftAttack) { return leftAttack ? x > OVER_PAST : x < -OVER_PAST; }

void BossRay::RaySkill() {
  raySkill = true;
  const bool fromLeft = Random::Range(0.0f, 1.0f) >= 0.5f;
  leftAttack = fromLeft;
  if (skillCollider) skillCollider->transform().setPosition({fromLeft ? -START_X : START_X, GOAL_Y, 0});
}

void BossRay::RandomDirection() { leftAttack = Random::Range(0.0f, 1.0f) >= 0.5f; }

void BossRay::FixedUpdate() {
  if (!raySkill || !skillCollider) return;
  Transform& area = skillCollider->transform();
  area.setPosition(sweepStep(area.position(), leftAttack, skillSpeed));
  if (looker) looker->transform().LookAt(area.position());
  if (sweepOver(area.position().x, leftAttack)) raySkill = false;
}

ZAPT_COMPONENT(BossRay, FIELD(looker), FIELD(skillCollider), FIELD(raySkill), FIELD(leftAttack),
               FIELD(skillSpeed));
