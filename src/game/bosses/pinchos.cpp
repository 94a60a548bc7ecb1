/*
 * Moves a thorn by a fixed step and ends it at the first wall. Solid and trigger contacts both go
 * through burstOn, so either kind of collider behaves the same.
 */
#include "game/bosses/pinchos.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

void pinchos::Update() { transform().setPosition(transform().position() + glm::vec3(x, -y, 0)); }

void pinchos::OnCollisionEnter2D(const Collision2D& collision) { burstOn(collision.gameObject()); }

void pinchos::OnTriggerEnter2D(Collider2D& other) { burstOn(other.gameObject()); }

// Two walls met in the same step burst it once.
void pinchos::burstOn(const GameObject& touched) {
  if (!touched.CompareTag(tags::PARED) || gameObject().destroying()) return;
  if (explosion) {
    const glm::vec3 burst = explosion->transform().position();
    // Only x comes from the thorn: at x 4, with a template at (0, -7, -3), the burst stands at (4,
    // -7, -3).
    Instantiate(*explosion, {transform().position().x, burst.y, burst.z}, glm::quat(1, 0, 0, 0));
  }
  Destroy(&gameObject());
}

ZAPT_COMPONENT(pinchos, FIELD(x), FIELD(y), FIELD(explosion));
