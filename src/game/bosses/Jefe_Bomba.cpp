#include "game/bosses/Jefe_Bomba.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/bosses/MinionSplit.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
// The floor bounce reaches 10 units.
constexpr float BOUNCE_HEIGHT = -10;
// Below the first the boss turns killer, above the second it calms down again.
constexpr float KILLER_BELOW = -6;
constexpr float CALM_ABOVE = -6.5f;
constexpr float WAVE_Z = -10;
constexpr float DEATH_RISE = 2;
constexpr float DEATH_Z = -10;
// A boss hit splits a minion where it is, one copy to each side.
constexpr float CHILD_PUSH[] = {-1.5f, 1.5f};
const glm::quat IDENTITY(1, 0, 0, 0);
}  // namespace

// The helix passes over this boss harmlessly.
Jefe_Bomba::Jefe_Bomba()
    : Boss(BossRules{LIFE, POINTS_PER_HIT, 0.2f, UNLOCKED_LEVEL, {"Flecha", "Gancho", "Escopeta"}}) {}

void Jefe_Bomba::Start() {
  showLifeBar();
  takeOwnParts();
  setBool("idle", true);
  invulnerable = false;
  choque = false;
}

void Jefe_Bomba::Update() {
  altura_salto = BOUNCE_HEIGHT;
  followBands(transform().position().y, KILLER_BELOW, CALM_ABOVE, choque);
  countInvulnerability(tiempo);
}

void Jefe_Bomba::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& touched = other.gameObject();
  if (bounceOffHero(touched)) setBool("idle", false);
  if (!acceptsHit(touched)) return;
  if (audioSource) audioSource->PlayOneShot(sonidoExplosion, 1);
  invulnerable = true;
  countHit();
  if (life != 0) {
    hurt();
  } else {
    die();
  }
}

void Jefe_Bomba::hurt() {
  setBool("idle", false);
  setBool("muerte", true);
  const glm::vec3 at = transform().position();
  if (expansiva) Instantiate(*expansiva, {at.x, at.y, WAVE_Z}, IDENTITY);
  if (escudoEnergia) Instantiate(*escudoEnergia, at + glm::vec3(0, 0, 1), IDENTITY);
  dividirBolas();
}

void Jefe_Bomba::die() {
  const glm::vec3 at = transform().position();
  endFight();
  if (muerte) Instantiate(*muerte, {at.x, at.y + DEATH_RISE, DEATH_Z}, IDENTITY);
  Destroy(&gameObject());
}

void Jefe_Bomba::dividirBolas() {
  for (GameObject* ball : GameObject::FindGameObjectsWithTag(tags::PELOTA)) {
    pelotaGenerada = ball->GetComponent<minion>();
    // A minion that a shot ended in this same step has already split.
    if (!pelotaGenerada || ball->destroying()) continue;
    // Only the two largest sizes split, compared exactly as they are made.
    const float size = ball->transform().localScale().x;
    if (size != 1.0f && size != DISMINUCION_TAMAÑO) continue;
    splitMinion(*ball);
  }
}

void Jefe_Bomba::splitMinion(GameObject& ball) {
  MinionSplit::burstOver(Explosion.get(), ball);
  for (float push : CHILD_PUSH) MinionSplit::child(ball, ball.transform().position(), push);
  Destroy(&ball);
}

ZAPT_COMPONENT_EXTENDS(Jefe_Bomba, Enemy, FIELD(invulnerable), FIELD(Explosion), FIELD(expansiva),
                       FIELD(muerte), FIELD(escudoEnergia), FIELD(sonidoExplosion),
                       FIELD(tiempoInvulnerable));
