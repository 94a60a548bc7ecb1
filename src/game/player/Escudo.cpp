/*
 * Keeps the shield over the object tagged Player for ShieldTime seconds. Start places it and
 * schedules Destruccion, Update counts the time, fades the sprite in and out near the end and
 * moves the shield along, and Destruccion leaves the break effect in its place.
 */
#include "game/player/Escudo.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Log.hpp"

using namespace zapt;

void Escudo::Start() {
  Log::Write("Escudo");
  followHero();
  tiempo = 0;
  Invoke(&Escudo::Destruccion, ShieldTime);
}

void Escudo::Update() {
  tiempo += Time::deltaTime();
  // With a ShieldTime of 10 the blink begins after 7 seconds; at 3 or less it runs practically
  // from the start.
  if (GameTime::after(tiempo, ShieldTime - BLINK_LEAD)) {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color.a = blinkAlpha(Time::time());
  }
  followHero();
}

float Escudo::blinkAlpha(double t) {
  // At t = 0.0625 the phase is 0.5 and the alpha 0.5; at 0.125 they are 1 and 1; at 0.1875 the
  // phase is 1.5 and the alpha is back to 0.5.
  const double phase = std::fmod(t * BLINK_RATE, 2.0);
  return static_cast<float>(1 - std::abs(phase - 1));
}

void Escudo::followHero() {
  // Without a hero the shield stays where it is until it breaks.
  GameObject* hero = GameObject::FindWithTag("Player");
  if (!hero) return;
  const glm::vec3 at = hero->transform().position();
  transform().setPosition({at.x, at.y + ABOVE_HERO, at.z + IN_FRONT});
}

void Escudo::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.gameObject().CompareTag("Player")) return;
  // Only this pair of colliders is switched off, so the hero is not pushed by his own shield while
  // balls still hit it.
  Physics2D::IgnoreCollision(collision.otherCollider(), collision.collider());
}

void Escudo::Destruccion() {
  if (GameObject* effect = Resources::Load<GameObject>(BREAK_TEMPLATE)) {
    Instantiate(*effect, transform().position(), glm::quat(1, 0, 0, 0));
  }
  Destroy(&gameObject());
}

ZAPT_COMPONENT(Escudo, FIELD(ShieldTime), SHOWN(tiempo, elapsed));
