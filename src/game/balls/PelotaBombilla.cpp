/*
 * Steers a ball by rewriting its velocity at each contact, and swaps it for a plain block when it
 * is shot. FixedUpdate keeps the velocity in Vel_in because a contact may already have changed the
 * body's own by the time the collision is reported. Both bounce rules work from that stored value.
 */
#include "game/balls/PelotaBombilla.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/balls/Pelota.hpp"

using namespace zapt;

namespace {
const glm::vec3 BLOCK_SCALE{40, 20, 1};
const glm::vec3 BLOCK_POSITION{0, 0, -4};

// A stored speed of exactly 0 has no direction to keep, so it keeps none.
float direction(float speed) { return speed > 0 ? 1.0f : (speed < 0 ? -1.0f : 0.0f); }
}  // namespace

void PelotaBombilla::setTamaño(float nuevo) {
  tamaño = nuevo;
  const glm::vec3 scale = transform().localScale();
  transform().setLocalScale({nuevo, nuevo, scale.z});
}

void PelotaBombilla::Start() { tamaño = transform().localScale().x; }

void PelotaBombilla::FixedUpdate() {
  if (auto* body = GetComponent<Rigidbody2D>()) Vel_in = body->velocity();
}

void PelotaBombilla::OnCollisionEnter2D(const Collision2D& collision) {
  auto* body = GetComponent<Rigidbody2D>();
  if (!body) return;
  if (collision.contactCount() > 0) {
    const glm::vec2 normal = collision.GetContact(0).normal;
    // Sideways goes first: the vertical rule keeps the x it finds on the body and replaces only y.
    // The other way round, a slanted contact would put the old vertical speed back over the
    // bounce.
    bounceSideways(*body, normal);
    Pelota::bounceVertically(*body, normal, Vel_in, altura_salto);
  }
  // A second contact before the next physics step then starts from the speeds just set.
  Vel_in = body->velocity();
}

void PelotaBombilla::bounceSideways(Rigidbody2D& body, glm::vec2 normal) const {
  if (normal.x < 0) {
    body.setVelocity({-velX, Vel_in.y});
  } else if (normal.x > 0) {
    body.setVelocity({velX, Vel_in.y});
  } else {
    // Only the sign of the old speed counts: -0.4 becomes -1.9, and 0 stays 0.
    body.setVelocity({velX * direction(Vel_in.x), body.velocity().y});
  }
}

void PelotaBombilla::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& shot = other.gameObject();
  // Two shots in one step switch it on once.
  if (!(shot.CompareTag("Flecha") || shot.CompareTag("Gancho")) || gameObject().destroying()) return;
  // The ball is marked as destroying only after the switch, which is what turns a second shot
  // away.
  switchOn();
  Destroy(&gameObject());
}

// Nothing takes the block away again: the room stays lit.
void PelotaBombilla::switchOn() {
  GameObject::Create(MARKER_NAME);
  GameObject& block = GameObject::Create(BLOCK_NAME);
  block.transform().setPosition(BLOCK_POSITION);
  block.transform().setLocalScale(BLOCK_SCALE);
  block.AddComponent<SpriteRenderer>().sprite = Resources::Load<Sprite>(BLOCK_SPRITE);
}

ZAPT_COMPONENT(PelotaBombilla, SHOWN(tamaño, Tamaño), SHOWN(velX, velocidadX), SHOWN(altura_salto, altura),
               SHOWN(Vel_in, lastVelocity));
