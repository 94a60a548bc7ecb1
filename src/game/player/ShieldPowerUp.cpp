#include "game/player/ShieldPowerUp.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

void ShieldPowerUp::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.gameObject().CompareTag(tags::PLAYER)) return;
  // The copy stands where the template does and places itself over the hero on its start.
  if (GameObject* shield = Resources::Load<GameObject>(SHIELD_TEMPLATE)) Instantiate(*shield);
}

void ShieldPowerUp::activar_escudo() {
  CancelInvoke();
  gameObject().setLayer(Project::current().layerIndex(SHIELDED_LAYER));
}

ZAPT_COMPONENT(ShieldPowerUp);
