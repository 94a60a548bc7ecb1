/*
 * Runs the Core's counter-attack as a chain of flags and animation frames. A hit takes the physics
 * body away and starts an animation. Update then watches which sprite frame or animator state is
 * showing and sets flags, and FixedUpdate makes the glide they ask for. Reaching the charge point
 * triggers the skill animation, whose frames switch the ray on and off, and the end of the throw
 * state gives the body back.
 */
#include "game/bosses/JefeCentral.hpp"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Random.hpp"
#include "game/bosses/BossRay.hpp"
#include "game/bosses/EscudoCentral.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
// The floor bounce reaches 10 units.
constexpr float BOUNCE_HEIGHT = -10;
// Below the first it turns killer, above the second it calms down again.
constexpr float KILLER_BELOW = -7;
constexpr float CALM_ABOVE = -6;
// It falls back drifting one way or the other at 3, with no vertical speed.
constexpr float FALL_BACK_PUSH[] = {-1.5f, 1.5f};
// The wreck starts a little above where it died, in front of the stage.
constexpr float WRECK_RISE = 2;
constexpr float WRECK_Z = -8;
// glm's quaternion constructor takes w first, so this means no rotation.
const glm::quat IDENTITY(1, 0, 0, 0);
// shownSprite returns a reference, so its answer for a missing sprite must be a string that
// outlives the call.
const std::string NO_SPRITE;

BossRay* rayOf(const Ref<GameObject>& rayo) { return rayo ? rayo->GetComponent<BossRay>() : nullptr; }
}  // namespace

// Harpoons and the helix pass through the Core harmlessly.
JefeCentral::JefeCentral()
    : Boss(BossRules{LIFE, POINTS_PER_HIT, 0.2f, UNLOCKED_LEVEL, {tags::FLECHA, tags::ESCOPETA}}) {}

void JefeCentral::Start() {
  showLifeBar();
  takeOwnParts();
  setBool("idle", true);
  carga = recarga = boteAgain = addShield = choque = invulnerable = false;
  derecha = true;
  centerX = CHARGE_POINT.x;
  centerY = CHARGE_POINT.y;
  // The code that uses these three objects tests them for null, so a stage without one skips just
  // that part of the attack.
  rayo = GameObject::Find(RAY_OBJECT);
  aviso = GameObject::Find(WARNING_OBJECT);
  skillCollider = GameObject::Find(HIT_AREA_OBJECT);
  sprites = GetComponent<SpriteRenderer>();
}

const std::string& JefeCentral::shownSprite() const {
  return sprites && sprites->sprite ? sprites->sprite->name() : NO_SPRITE;
}

void JefeCentral::Update() {
  altura_salto = BOUNCE_HEIGHT;
  // recarga outlives the glide: charge clears only carga, and the throw later uses up recarga.
  if (shownSprite() == GLIDE_FRAME) carga = recarga = true;
  if (!carga) followBands(transform().position().y, KILLER_BELOW, CALM_ABOVE, choque);
  // Comes before the boteAgain check, so a throw that has ended leads to the fall back in the same
  // Update.
  throwing();
  if (shownSprite() == RAY_START_FRAME) rayStarts();
  if (shownSprite() == RAY_END_FRAME) rayEnds();
  if (boteAgain) fallBack();
}

// The throw faces left; once it has played to its end the Core falls back into the fight.
void JefeCentral::throwing() {
  const AnimatorStateInfo state =
      movimientoPelota ? movimientoPelota->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
  const bool inThrow = state.IsName(THROW_STATE);
  // Written every frame, so the flip is undone as soon as the throw state is left.
  if (sprites) sprites->flipX = inThrow;
  if (!inThrow) return;
  if (recarga) {
    spawnCharge();
    place(aviso, WARNING_AT_THROW);
    recarga = false;
    addShield = true;
  }
  // A normalizedTime of 1 is one full play: in a state 2 seconds long, 0.5 gives 1 second and the
  // throw goes on, while 1 gives 2 seconds and ends it.
  if (GameTime::reached(state.normalizedTime * state.length, state.length)) boteAgain = true;
}

void JefeCentral::rayStarts() {
  BossRay* ray = rayOf(rayo);
  // Passes once per hit, because takeHit sets derecha again. The rest of the method repeats for as
  // long as the start frame shows.
  if (derecha) {
    if (ray) ray->leftAttack = true;
    derecha = false;
  }
  if (ray) {
    ray->raySkill = true;
    Log::Write(std::string("skill boss") + (ray->raySkill ? "True" : "False"));
  }
  place(aviso, WARNING_AWAY);
  place(rayo, BEAM_AT);
}

void JefeCentral::rayEnds() {
  place(rayo, BEAM_AWAY);
  // derecha is false once a sweep has begun. The area then moves across to x = 23, keeping its
  // height and depth, until the next hit puts it back at -23.
  if (!derecha && skillCollider) {
    const glm::vec3 at = skillCollider->transform().position();
    place(skillCollider, {HIT_AREA_RIGHT, at.y, at.z});
  }
  if (BossRay* ray = rayOf(rayo)) ray->leftAttack = ray->raySkill = false;
}

void JefeCentral::fallBack() {
  boteAgain = false;
  const glm::vec3 at = transform().position();
  // This method can run on several frames of one throw; clearing addShield keeps it to one shield.
  if (addShield) {
    if (escudo) Instantiate(*escudo, {at.x, at.y, EscudoCentral::Z}, IDENTITY);
    addShield = false;
  }
  // Back in play once: a throw state that lingers past its end gives it no second body.
  if (auto* body = GetComponent<Rigidbody2D>(); body && !body->destroying()) return;
  Rigidbody2D& body = restoreBody(mat, COLLIDER_OFFSET, COLLIDER_RADIUS);
  body.setVelocity({2 * FALL_BACK_PUSH[Random::Range(0, 2)], 0});
}

void JefeCentral::FixedUpdate() {
  if (carga) {
    glideToChargePoint();
    return;
  }
  // A body marked for destruction is skipped, so Vel_in keeps the last velocity of a live one.
  if (auto* body = GetComponent<Rigidbody2D>(); body && !body->destroying()) Vel_in = body->velocity();
}

void JefeCentral::glideToChargePoint() {
  if (glideTowards({centerX, centerY}, GLIDE_STEP, oldX, oldY)) charge();
}

void JefeCentral::charge() {
  if (movimientoPelota) movimientoPelota->SetTrigger("skill");
  carga = false;
  spawnCharge();
  place(aviso, WARNING_AT_RAY);
}

void JefeCentral::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& touched = other.gameObject();
  if (bounceOffHero(touched)) setBool("idle", false);
  if (!acceptsHit(touched)) return;
  takeHit();
  if (life == 0) die();
}

void JefeCentral::takeHit() {
  if (audioSource) audioSource->PlayOneShot(sonidoExplosion, 1);
  derecha = true;
  if (skillCollider) {
    const glm::vec3 at = skillCollider->transform().position();
    place(skillCollider, {HIT_AREA_LEFT, at.y, at.z});
  }
  invulnerable = true;
  countHit();
  // With no body, physics stops moving the Core and the glide alone sets its path until fallBack
  // restores one.
  removeBody();
  if (movimientoPelota) movimientoPelota->SetTrigger("hitted");
}

void JefeCentral::die() {
  endFight();
  const glm::vec3 at = transform().position();
  if (muerte) Instantiate(*muerte, {at.x, at.y + WRECK_RISE, WRECK_Z}, IDENTITY);
  Destroy(&gameObject());
}

void JefeCentral::spawnCharge() const {
  const glm::vec3 at = transform().position();
  if (CargarEnergia) Instantiate(*CargarEnergia, {at.x, at.y, at.z + 1}, IDENTITY);
}

void JefeCentral::place(const Ref<GameObject>& object, glm::vec3 at) {
  if (object) object->transform().setPosition(at);
}

ZAPT_COMPONENT_EXTENDS(JefeCentral, Enemy, FIELD(invulnerable), FIELD(tiempoInvulnerable),
                       FIELD(CargarEnergia), FIELD(escudo), FIELD(muerte), FIELD(sonidoExplosion),
                       FIELD(mat));
