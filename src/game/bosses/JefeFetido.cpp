/*
 * Moves the boss through a hit by handing over from one flag to the next. A hit removes his body
 * and sets erupto; FixedUpdate floats him to the burp point, then Update times the burp and the
 * drop back, where he gets a new body, a shield and his invulnerability. Both waits share one
 * timer, so each sets it to zero when it ends. The last hit cancels the float and lets Update
 * carry him upwards instead.
 */
#include "game/bosses/JefeFetido.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Random.hpp"

using namespace zapt;

namespace {
// The floor bounce reaches 10 units.
constexpr float BOUNCE_HEIGHT = -10;
// Below the first he turns killer; above the second he calms down, so "asesino" holds below −3.
constexpr float KILLER_BELOW = 0;
constexpr float CALM_ABOVE = -3;
// He drops back drifting one way or the other at 3, with no vertical speed.
constexpr float FALL_BACK_PUSH[] = {-1.5f, 1.5f};
const glm::quat IDENTITY(1, 0, 0, 0);

// The copy appears where the original itself is placed, not where the boss is.
void spawnAtOwnPlace(const GameObject& original) {
  Instantiate(original, original.transform().position(), original.transform().rotation());
}
}  // namespace

// The helix passes over this boss harmlessly.
JefeFetido::JefeFetido()
    : Boss(BossRules{LIFE, POINTS_PER_HIT, 0.2f, UNLOCKED_LEVEL, {"Flecha", "Gancho", "Escopeta"}}) {}

void JefeFetido::Start() {
  takeOwnParts();
  setBool("idle", true);
  showLifeBar();
  invulnerable = muerete = choque = erupto = efectoerupto = boteAgain = false;
  tiempo = 0;
  tiempoEscudo = 0;
  fighting = true;
}

void JefeFetido::Update() {
  countInvulnerability(tiempoEscudo);
  altura_salto = BOUNCE_HEIGHT;
  if (muerete) rise();
  followHeight(transform().position().y);
  if (efectoerupto) waitToBurp();
  if (boteAgain) waitToFallBack();
}

void JefeFetido::rise() {
  const glm::vec3 at = transform().position();
  transform().setPosition({at.x, at.y + DEATH_RISE, at.z});
  // The rise counts frames, not seconds: from y = 0 it takes 67 steps of 0.3 to pass 20. Update
  // goes on using this object after Destroy, so the object has to outlive that call.
  if (at.y + DEATH_RISE <= GONE_ABOVE) return;
  Destroy(&gameObject());
  if (Muerte) spawnAtOwnPlace(*Muerte);
}

void JefeFetido::followHeight(float y) {
  if (y < KILLER_BELOW && choque) {
    choque = false;
    setBool("asesino", true);
  }
  // The order of the two checks matters because their ranges overlap between -3 and 0. At y = -1
  // with choque true, the first check raises "asesino" and this one lowers it again in the same
  // call, so he ends calm. At y = -5 only the first can act, and he stays a killer.
  if (y > CALM_ABOVE && !choque) {
    choque = true;
    setBool("asesino", false);
  }
}

void JefeFetido::waitToBurp() {
  tiempo += Time::deltaTime();
  if (tiempo <= BURP_WAIT) return;
  tiempo = 0;
  if (audioSource) audioSource->PlayOneShot(audioEructo, 1);
  if (EfectoeruptoObjeto) spawnAtOwnPlace(*EfectoeruptoObjeto);
  efectoerupto = false;
  // Update tests boteAgain right after this method, so the second wait starts in the same frame.
  // He hangs at the burp point for a little over 3.4 seconds in all.
  boteAgain = true;
}

void JefeFetido::waitToFallBack() {
  tiempo += Time::deltaTime();
  if (tiempo <= BURP_WAIT) return;
  tiempo = 0;
  fallBack();
}

void JefeFetido::fallBack() {
  Rigidbody2D& body = restoreBody(mat, COLLIDER_OFFSET, COLLIDER_RADIUS);
  boteAgain = false;
  body.setVelocity({2 * FALL_BACK_PUSH[Random::Range(0, 2)], 0});
  setBool("idle", true);
  setBool("muerte", false);
  if (escudoEnergia) Instantiate(*escudoEnergia, transform().position() + glm::vec3(0, 0, 1), IDENTITY);
  // Invulnerability starts here, on his return, and not at the hit itself.
  invulnerable = true;
}

void JefeFetido::FixedUpdate() {
  if (erupto) {
    floatToBurpPoint();
    return;
  }
  if (auto* body = GetComponent<Rigidbody2D>(); body && !body->destroying()) Vel_in = body->velocity();
}

void JefeFetido::floatToBurpPoint() {
  if (!glideTowards({BURP_X, BURP_Y}, FLOAT_STEP, oldX, oldY)) return;
  Log::Write("ERUPTA");
  setBool("stun", false);
  setBool("muerte", true);
  erupto = false;
  efectoerupto = true;
}

void JefeFetido::OnTriggerEnter2D(Collider2D& other) {
  if (!fighting) return;
  const GameObject& touched = other.gameObject();
  bounceOffHero(touched);
  if (acceptsHit(touched)) takeHit();
  // Checked after every contact, a hit or not.
  if (life == 0) die();
}

void JefeFetido::takeHit() {
  countHit();
  // countHit has already run, so the hit that brings life to 0 skips the stun and die raises
  // "premuerte" instead.
  if (life > 0) setBool("stun", true);
  erupto = true;
  removeBody();
}

void JefeFetido::die() {
  setBool("premuerte", true);
  endFight();
  removeBody();
  // takeHit has just set erupto for this same hit; left on, FixedUpdate would pull him to the burp
  // point while he rises.
  erupto = false;
  muerete = true;
}

ZAPT_COMPONENT_EXTENDS(JefeFetido, Enemy, FIELD(EfectoeruptoObjeto), FIELD(escudoEnergia), FIELD(mat),
                       FIELD(Muerte), FIELD(invulnerable), FIELD(tiempoInvulnerable), FIELD(tiempoEscudo),
                       FIELD(audioEructo));
