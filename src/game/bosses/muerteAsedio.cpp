/*
 * Drops the wreck a fixed step per frame until it touches a wall or passes GROUND, whichever comes
 * first. Both ways lead to land, which stops the fall and raises the victory.
 */
#include "game/bosses/muerteAsedio.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Log.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

void muerteAsedio::Start() {
  movimientoPelota = GetComponent<Animator>();
  cae = true;
}

void muerteAsedio::Update() {
  tiempo += Time::deltaTime();
  if (cae) transform().Translate({0, -FALL_STEP, 0}, Space::World);
  if (transform().position().y <= GROUND) land();
}

void muerteAsedio::OnCollisionEnter2D(const Collision2D& collision) {
  const GameObject& other = collision.gameObject();
  Log::Write(other.tag());
  if (other.CompareTag("Pared")) land();
}

// Once only, however it reaches the ground.
void muerteAsedio::land() {
  // Update calls this on every frame the wreck lies at or below GROUND, so the flag keeps the
  // victory from being raised again.
  if (landed) return;
  landed = true;
  if (movimientoPelota) movimientoPelota->SetBool("muerto", true);
  // Without body and collider, physics no longer moves the wreck.
  if (auto* body = GetComponent<Rigidbody2D>()) Destroy(body);
  if (auto* circle = GetComponent<CircleCollider2D>()) Destroy(circle);
  cae = false;
  Player::doVictory = true;
}

ZAPT_COMPONENT(muerteAsedio);
