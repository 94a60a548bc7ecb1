/*
 * Times its shots against the game clock and builds each one from an empty object, to which
 * DisparoEnemigo gives its looks and behaviour. Triggers are only logged, so nothing that touches
 * the ball changes it.
 */
#include "game/balls/PelotaDispara.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/services/Log.hpp"
#include "game/balls/DisparoEnemigo.hpp"

using namespace zapt;

void PelotaDispara::setTamaño(float nuevo) {
  tamaño = nuevo;
  const glm::vec3 scale = transform().localScale();
  transform().setLocalScale({nuevo, nuevo, scale.z});
}

void PelotaDispara::Start() {
  tamaño = transform().localScale().x;
  // Without this the first shot could come at once instead of after a full interval.
  tiempoDisparo = Time::time();
}

void PelotaDispara::Update() {
  if (GameTime::after(Time::time() - tiempoDisparo, INTERVAL)) fire();
}

void PelotaDispara::fire() {
  // Counting restarts from now, so a late frame delays later shots rather than bunching them.
  tiempoDisparo = Time::time();
  GameObject& shot = GameObject::Create(SHOT_NAME);
  shot.AddComponent<DisparoEnemigo>();
  const glm::vec3 at = transform().position();
  shot.transform().setPosition({at.x, at.y - SHOT_DROP, SHOT_DEPTH});
}

void PelotaDispara::OnTriggerEnter2D(Collider2D& other) { Log::Write(other.gameObject().name()); }

ZAPT_COMPONENT(PelotaDispara, SHOWN(tamaño, Tamaño), SHOWN(tiempoDisparo, lastShot));
