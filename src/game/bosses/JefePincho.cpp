/*
 * Alternates between bouncing and a timed spike skill, with one clock serving both: it measures
 * the wait for the next skill, then restarts to time the volley and the end of the running one.
 * Each hit he survives shortens the wait and brings a new shield. The last hit sets pre, which
 * stops everything in Update and leaves FixedUpdate to glide him to his death point, where he is
 * replaced by his death object.
 */
#include "game/bosses/JefePincho.hpp"

#include <glm/gtc/quaternion.hpp>
#include <sstream>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Log.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
const glm::quat IDENTITY(1, 0, 0, 0);

// The shortest decimal form, as "5.5".
std::string decimal(float value) {
  // A stream drops trailing zeros, where std::to_string would give "5.500000".
  std::ostringstream text;
  text << value;
  return text.str();
}
}  // namespace

// The helix passes over this boss harmlessly. It comes in shielded: no shot hurts it even before
// its start has run.
JefePincho::JefePincho()
    : Boss(BossRules{
          LIFE, POINTS_PER_HIT, 0.2f, UNLOCKED_LEVEL, {tags::FLECHA, tags::GANCHO, tags::ESCOPETA}}) {
  invulnerable = true;
}

void JefePincho::Start() {
  showLifeBar();
  time_skill_start = 0;
  takeOwnParts();
  setBool("idle", true);
  invulnerable = true;
  spawnShield();
  pre = false;
  // Starts in the high band, so the first drop below KILLER_BELOW raises "asesino".
  choque = true;
  skill = false;
  execute = false;
}

void JefePincho::Update() {
  if (pre) return;
  altura_salto = BOUNCE_HEIGHT;
  time_skill_start += Time::deltaTime();
  // Tested even while a skill runs, so time_skill must stay longer than time_skill_end after all
  // its cuts; otherwise the skill would restart before runSkill could end it.
  if (GameTime::after(time_skill_start, time_skill)) startSkill();
  if (skill) runSkill();
  followHeight(transform().position().y);
  countInvulnerability(tiempo);
}

void JefePincho::startSkill() {
  Log::Write(decimal(time_skill));
  skill = true;
  execute = true;
  // Here "muerte" goes up when a skill starts; dying raises "pre".
  setBool("muerte", true);
  time_skill_start = 0;
}

void JefePincho::runSkill() {
  // Comes before the end check, so a long frame that passes both times still fires the volley.
  // execute limits it to one per skill.
  if (GameTime::after(time_skill_start, time_skill_execute) && execute) fireVolley();
  if (GameTime::after(time_skill_start, time_skill_end)) {
    skill = false;
    time_skill_start = 0;
  }
}

void JefePincho::fireVolley() {
  execute = false;
  if (audioSource) audioSource->PlayOneShot(sonidoSkill, 1);
  if (!pinchos) return;
  const glm::vec3 at = transform().position();
  // The spikes start at the boss's x and y but keep their own depth.
  Instantiate(*pinchos, {at.x, at.y, pinchos->transform().position().z}, IDENTITY);
}

// A running skill holds the bands where they are.
void JefePincho::followHeight(float y) {
  if (skill) return;
  if (y < KILLER_BELOW && choque) {
    choque = false;
    setBool("asesino", true);
  }
  // Rising only readies choque for the next drop; "asesino" is not lowered here.
  if (y > CALM_ABOVE && !choque) choque = true;
}

void JefePincho::FixedUpdate() {
  if (pre) {
    if (!glideTowards(DEATH_POINT, GLIDE_STEP, oldX, oldY)) return;
    const glm::vec3 at = transform().position();
    if (Muerte) Instantiate(*Muerte, {at.x, at.y + DEATH_RISE, DEATH_Z}, IDENTITY);
    Destroy(&gameObject());
    return;
  }
  if (auto* body = GetComponent<Rigidbody2D>(); body && !body->destroying()) Vel_in = body->velocity();
}

void JefePincho::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& touched = other.gameObject();
  if (bounceOffHero(touched)) setBool("idle", false);
  // Dying, the life is 0: no shot is taken any more.
  if (!acceptsHit(touched)) return;
  takeHit();
  if (life != 0) {
    spawnShield();
  } else {
    die();
  }
}

void JefePincho::takeHit() {
  // The clock is not reset, so if it has already passed the shortened wait, the skill starts at
  // the next Update.
  time_skill -= SKILL_SHORTENED_PER_HIT;
  if (movimientoPelota) movimientoPelota->SetTrigger("golpe");
  invulnerable = true;
  countHit();
}

void JefePincho::die() {
  // Without a body, physics cannot pull against the glide to the death point.
  removeBody();
  stopSpawner();
  setBool("pre", true);
  pre = true;
  unlockLevel();
  removeLifeBar();
}

void JefePincho::spawnShield() {
  if (escudoEnergia) Instantiate(*escudoEnergia, transform().position() + glm::vec3(0, 0, 1), IDENTITY);
}

ZAPT_COMPONENT_EXTENDS(JefePincho, Enemy, FIELD(tiempoInvulnerable), FIELD(pinchos), FIELD(Muerte),
                       FIELD(escudoEnergia), FIELD(sonidoSkill), FIELD(invulnerable),
                       SHOWN(time_skill, timeSkill), SHOWN(time_skill_start, timeSkillStart),
                       SHOWN(skill, skillRunning), SHOWN(pre, dying), SHOWN(choque, highBand));
