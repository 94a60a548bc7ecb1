#include "game/bosses/Enemy.hpp"

#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
// A ceiling sends an enemy down at least this fast, so it never sticks under it.
constexpr float SLOWEST_FALL = 1;

bool isHeroOrShield(const GameObject& object) {
  return object.CompareTag(tags::PLAYER) || object.CompareTag(tags::ESCUDO_QUORL);
}

float sideways(const Rigidbody2D& body) {
  return body.velocity().x > 0 ? Enemy::BOUNCE_SIDEWAYS : -Enemy::BOUNCE_SIDEWAYS;
}
}  // namespace

float Enemy::launchSpeed(float altura, float gravityScale) {
  // A boss touching the hero holds a positive height until its next frame; a bounce in between
  // lifts it by the size of that height instead of asking for the root of a negative number.
  const float speed = std::sqrt(std::abs(altura * 2 * Physics2D::gravity().y * gravityScale));
  return speed == 0 ? 1.0f : speed;
}

void Enemy::FixedUpdate() {
  if (auto* body = GetComponent<Rigidbody2D>()) Vel_in = body->velocity();
}

void Enemy::OnCollisionEnter2D(const Collision2D& collision) {
  auto* body = GetComponent<Rigidbody2D>();
  if (!body) return;
  if (isHeroOrShield(collision.gameObject())) {
    bounceOffHero(*body);
    return;
  }
  if (collision.contactCount() > 0) bounceOffSurface(*body, collision.GetContact(0).normal);
  Vel_in = body->velocity();
}

void Enemy::bounceOffSurface(Rigidbody2D& body, glm::vec2 normal) const {
  if (normal.y < 0) {
    const float down = std::abs(Vel_in.y) < SLOWEST_FALL ? SLOWEST_FALL : std::abs(Vel_in.y);
    body.setVelocity({body.velocity().x, -down});
  }
  // Side walls (n.y = 0) are left to the surface material.
  if (normal.y > 0) body.setVelocity({sideways(body), launchSpeed(altura_salto, body.gravityScale())});
}

void Enemy::bounceOffHero(Rigidbody2D& body) const {
  body.setVelocity({sideways(body), launchSpeed(altura_salto, body.gravityScale())});
}

ZAPT_CLASS_WIDE(Enemy::life, Enemy::Vel_in);
ZAPT_COMPONENT(Enemy, FIELD(altura_salto));
