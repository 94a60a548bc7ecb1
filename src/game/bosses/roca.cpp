#include "game/bosses/roca.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/bosses/Catapulta.hpp"

using namespace zapt;

void roca::Start() {
  CircleCollider2D* circle = collider();
  if (!circle) return;
  offset = circle->offset();
  mat = circle->sharedMaterial();
  radius = circle->radius();
  Destroy(circle);
}

// One that is already on its way out counts as gone.
CircleCollider2D* roca::collider() const {
  auto* circle = GetComponent<CircleCollider2D>();
  return circle && !circle->destroying() ? circle : nullptr;
}

void roca::Update() {
  if (hitBoss) {
    hitBoss = false;
    gameObject().SetActive(false);
    return;
  }
  if (!collider() && Catapulta::activaRoca) {
    addCollider();
    Catapulta::activaRoca = false;
  }
  if (Catapulta::desactivaRoca) {
    if (CircleCollider2D* circle = collider()) Destroy(circle);
    Catapulta::desactivaRoca = false;
  }
}

void roca::addCollider() {
  auto& circle = gameObject().AddComponent<CircleCollider2D>();
  circle.setSharedMaterial(mat);
  circle.setOffset(offset);
  circle.setRadius(radius);
}

// Put away in this frame's update, back in the bucket at the next load. Not at once: a rock that
// leaves the physics in its own contact handler would keep the boss from hearing of the hit.
void roca::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject().CompareTag("Jefe")) hitBoss = true;
}

ZAPT_COMPONENT(roca, FIELD(mat), FIELD(offset), FIELD(radius));
