/*
 * Start sets a pick-up falling and looks up its animator; contact with a wall-tagged object halts
 * the body, fires the landing trigger and schedules removal.
 */
#include "game/powerups/Item.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

void Item::Start() {
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->setVelocity({0, 0});
    body->setVelocity({0, -FALL_SPEED});
  }
  animacionParpadeo = GetComponent<Animator>();
}

void Item::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.gameObject().CompareTag(tags::PARED)) return;
  if (auto* body = GetComponent<Rigidbody2D>()) body->setVelocity({0, 0});
  // Without an animator the object still stops and is removed, just without the blink.
  if (animacionParpadeo) animacionParpadeo->SetTrigger("tocaSuelo");
  Destroy(&gameObject(), LANDED_SECONDS);
}

ZAPT_COMPONENT(Item);
