/*
 * Lays out the core boss's ray for its tests: the ray object with its aim and beam below it, the
 * separate hit area and the warning sign. The last frame lets the new components start.
 */
#include "CoreScene.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/bosses/rayoBossCentral.hpp"

namespace zapt::testing {

CoreScene::CoreScene() {
  GameObject& rayObject = make("Skill_Ray_boss");
  rayObject.transform().setPosition(JefeCentral::BEAM_AWAY);
  GameObject& aim = make("Mira");
  aim.transform().SetParent(&rayObject.transform(), false);
  GameObject& shine = make("Rayo");
  shine.transform().SetParent(&rayObject.transform(), false);
  shine.AddComponent<SpriteRenderer>();

  GameObject& area = make("SkillCollider");
  area.setTag("rayo");
  area.transform().setPosition({JefeCentral::HIT_AREA_RIGHT, BossRay::GOAL_Y, -25});
  auto& box = area.AddComponent<BoxCollider2D>();
  box.setSize({1, 6});
  box.setIsTrigger(true);

  // Both components must point at the same aim and hit area, or the beam would hang over another
  // place than the sweep.
  auto& sweep = rayObject.AddComponent<BossRay>();
  sweep.looker = &aim;
  sweep.skillCollider = &area;
  auto& aiming = shine.AddComponent<rayoBossCentral>();
  aiming.looker = &aim;
  aiming.skillCollider = &area;

  make("aviso_rayo").transform().setPosition(JefeCentral::WARNING_AWAY);
  tick();
}

}  // namespace zapt::testing
