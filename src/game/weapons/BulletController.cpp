/*
 * Loads a bullet template, copies it and has the inherited frame step move that copy. Start must
 * run before there is anything to move. Contacts still arrive through this component's own object,
 * which is separate from the copy.
 */
#include "game/weapons/BulletController.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Log.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

void BulletController::Start() {
  Log::Write("CreaBola");
  GameObject* original = Resources::Load<GameObject>(BULLET_TEMPLATE);
  if (!original) return;
  bala = Instantiate(*original);
  makeShot(*bala);
}

// The bullet it flies goes with it, or it would hang in the air for good.
void BulletController::OnDestroy() {
  // The base call takes this shot off the count of shots in flight; an override that left it out
  // would keep the count too high.
  StraightShot::OnDestroy();
  if (bala) Destroy(bala.get());
}

void BulletController::makeShot(GameObject& copy) {
  BoxCollider2D& box = copy.AddComponent<BoxCollider2D>();
  Rigidbody2D& body = copy.AddComponent<Rigidbody2D>();
  copy.AddComponent<PolygonCollider2D>();
  copy.setTag(tags::FLECHA);
  setUpShotBody(body);
  box.setOffset({0, 0});
  box.setSize({0.91f, 3.27f});
  box.setIsTrigger(true);
}

std::span<const StraightShot::Ending> BulletController::endings() const { return endsOnWallsAndTargets(); }

// Null when the template failed to load; the frame step then moves nothing.
Transform* BulletController::moved() { return bala ? &bala->transform() : nullptr; }

ZAPT_COMPONENT(BulletController);
