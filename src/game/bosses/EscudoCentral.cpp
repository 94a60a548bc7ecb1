/*
 * Keeps a bubble on the boss found by tag at Start and times it against that boss's own
 * tiempoInvulnerable. When the time is nearly up, or the boss is gone, end removes the bubble,
 * tells the boss and leaves the explosion object behind.
 */
#include "game/bosses/EscudoCentral.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/bosses/Boss.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
const glm::quat IDENTITY(1, 0, 0, 0);
// The bosses whose invulnerability the shield shows, in the order it looks for them on the boss.
constexpr const char* SHIELDED_BOSSES[] = {"JefeCentral", "Jefe_Bomba", "JefeFetido", "JefePincho"};
}  // namespace

Boss* EscudoCentral::shieldedBossOn(const GameObject& boss) {
  for (const char* type : SHIELDED_BOSSES) {
    // A component of that name that is not a Boss casts to null, and the search goes on.
    if (auto* found = dynamic_cast<Boss*>(ComponentRegistry::findOn(boss, type))) return found;
  }
  return nullptr;
}

float EscudoCentral::limitOf(const GameObject& boss) {
  const Boss* shielded = shieldedBossOn(boss);
  return shielded ? shielded->tiempoInvulnerable : 0;
}

void EscudoCentral::Start() {
  tiempo = 0;
  invulnerable = true;
  boss = GameObject::FindWithTag(tags::JEFE);
}

void EscudoCentral::Update() {
  // A bubble with no boss to follow (never found, or gone while it ran) simply pops.
  if (!boss) {
    end();
    return;
  }
  const glm::vec3 at = boss->transform().position();
  transform().setPosition({at.x, at.y, Z});
  if (!invulnerable) return;
  tiempo += Time::deltaTime();
  // A boss invulnerable for 3 seconds loses the bubble after 2.5. With none of the listed bosses
  // the limit is -0.5, so the bubble goes the first time this is tested.
  if (GameTime::after(tiempo, limitOf(*boss) - EARLY_END)) end();
}

void EscudoCentral::end() {
  invulnerable = false;
  tiempo = 0;
  Destroy(&gameObject());
  // end also runs when the boss is gone, so the reference is tested before it is followed.
  if (Boss* shielded = boss ? shieldedBossOn(*boss) : nullptr) shielded->shieldEnded();
  if (explota) Instantiate(*explota, transform().position(), IDENTITY);
}

void EscudoCentral::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& shot = other.gameObject();
  if (!muerte || (!shot.CompareTag(tags::FLECHA) && !shot.CompareTag(tags::ESCOPETA))) return;
  const glm::vec3 at = transform().position();
  // The spark takes the bubble's x and y, not the shot's.
  Instantiate(*muerte, {at.x, at.y, DEFLECT_Z}, IDENTITY);
}

ZAPT_COMPONENT(EscudoCentral, FIELD(muerte), FIELD(explota), FIELD(invulnerable));
