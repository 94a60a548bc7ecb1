/*
 * Runs the siege boss as two loops inside one Update. The wave loop drops minions, has the charge
 * bar weigh them and, once no ball is left, brings out the catapult; the jump loop goes through
 * crouch, rise, fall and stun. A rock hit suspends the jump loop until recoverFromRock restores
 * the body and orders a new wave. The jump phases, the stun and the recovery share the clock
 * tiempo, so a phase that hands over sets it to 0. Catapulta and CargaCatapulta are driven through
 * static flags.
 */
#include "game/bosses/JefeAsedio.hpp"

#include <array>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Random.hpp"
#include "game/bosses/CargaCatapulta.hpp"
#include "game/bosses/Catapulta.hpp"

using namespace zapt;

namespace {
// Minions drop from this height, ten units apart, starting ten right of this x.
constexpr float WAVE_START_X = -18;
// x is advanced before each drop, so after a reset to -18 the first minion falls at -8 and the
// second at 2.
constexpr float WAVE_SPACING = 10;
constexpr float WAVE_HEIGHT = 9;
constexpr float WAVE_Z = -11;
constexpr std::array<float, 2> WAVE_SIDES{-2, 2};
// The jump cycle, in seconds of its own timer.
constexpr float BOUNCE_FOR = 10;
constexpr float CROUCH_FOR = 1;
constexpr float SHADOW_GROWS_FOR = 3.2f;
constexpr float AIM_FROM = 3.3f;
constexpr float AIM_UNTIL = 3.4f;
constexpr float STUN_FOR = 4;
constexpr float ROCK_RECOVERY = 1.1f;
// Per frame: the rise and the shadow's growth while it follows the hero.
constexpr float RISE_STEP = 1;
constexpr float SHADOW_GROWTH = 0.04f;
constexpr float SHADOW_START_WIDTH = 1.2f;
// Above this he is out of sight; below the first he has landed, below the second his collider
// comes back.
constexpr float OUT_OF_SIGHT = 40;
constexpr float LANDED = -7;
constexpr float COLLIDER_BACK_BELOW = -2;
constexpr float DUST_Z = -29;
constexpr float SPARK_RISE = 2.5f;
const glm::quat IDENTITY(1, 0, 0, 0);

bool isHeroShot(const GameObject& object) {
  return object.CompareTag("Flecha") || object.CompareTag("Gancho") || object.CompareTag("Escopeta") ||
         object.CompareTag("Helix");
}
}  // namespace

// Shots never hurt him: only the catapult's rocks do, as collisions.
JefeAsedio::JefeAsedio()
    : Boss(BossRules{LIFE, POINTS_PER_HIT, FILL_PER_HIT, UNLOCKED_LEVEL, {}, SHIELDED_COLOUR}) {}

void JefeAsedio::Start() {
  isShowing = true;
  takeOwnParts();
  // His sprite and its animator sit on a child, level with his body's collider.
  movimientoPelota = gameObject().GetComponentInChildren<Animator>();
  setBool("idle", true);
  // The boss drops his own waves, so the general spawner is switched off.
  stopSpawner();
  numeroMinions = WAVE;
  maxCharge = true;
  showLifeBar();
  // CargaCatapulta::Start records the bar and hides it, so it has to run before this for the bar
  // to be visible.
  if (CargaCatapulta::carga) CargaCatapulta::carga->SetActive(true);
}

void JefeAsedio::colourLabel(Color colour) {
  if (puntuacion) puntuacion->color = colour;
}

void JefeAsedio::play(AudioClip* clip, float volume) {
  if (audioSource) audioSource->PlayOneShot(clip, volume);
}

void JefeAsedio::Update() {
  // Written every frame, which ends the positive height a touch of the hero leaves behind.
  altura_salto = BOUNCE_HEIGHT;
  dropWave();
  tiempo += Time::deltaTime();
  // While he recovers from a rock the jump, the landing, the stun and the catapult phase all wait;
  // a wave being dropped does not.
  if (recoverFromRock()) return;
  followJumpCycle();
  landWhereDue();
  endStun();
  openCatapultPhase();
}

// One minion a frame until the wave is out; then the charge bar weighs it, once.
void JefeAsedio::dropWave() {
  if (numeroMinions >= 1) {
    dropMinion();
    numeroMinions -= 1;
    // Leaving here puts the weighing off to the frame after the last minion, so the whole wave is
    // counted.
    return;
  }
  x = WAVE_START_X;
  if (maxCharge) {
    CargaCatapulta::setMax = true;
    maxCharge = false;
  }
}

void JefeAsedio::dropMinion() {
  x += WAVE_SPACING;
  if (!minions) return;
  GameObject* minion = Instantiate(*minions, {x, WAVE_HEIGHT, WAVE_Z}, IDENTITY);
  const float side = WAVE_SIDES[static_cast<size_t>(Random::Range(0, 2))];
  // WAVE_SIDES holds -2 and 2, so a minion sets off sideways at a speed of 4 either way.
  if (auto* body = minion->GetComponent<Rigidbody2D>()) body->setVelocity({2 * side, 0});
}

bool JefeAsedio::recoverFromRock() {
  if (!recibeGolpe) return false;
  // Repeated on every frame of the recovery. Without a body he neither falls nor collides, so a
  // second rock cannot hit him meanwhile.
  removeBody();
  if (GameTime::after(tiempo, ROCK_RECOVERY)) {
    getUp();
    tiempo = 0;
    newWave();
  }
  return true;
}

// Back on his feet after a rock: the catapult goes in and a new wave drops.
void JefeAsedio::newWave() {
  numeroMinions = WAVE;
  Catapulta::showLauncher(false);
  isShowing = true;
  recibeGolpe = false;
  // A value of REPEATS or more makes Catapulta::endThrow end the series instead of loading again,
  // if the throw that hit him is still being followed.
  Catapulta::maxShoot = Catapulta::REPEATS + 1;
  showChargeBar();
  maxCharge = true;
  // The wave is already ordered above; left set, this flag would make Catapulta::endSeries order
  // it again.
  Catapulta::resetMinios = false;
}

void JefeAsedio::showChargeBar() {
  if (CargaCatapulta::carga) CargaCatapulta::carga->SetActive(true);
  CargaCatapulta::empty();
}

// At most one phase runs per frame, and a phase started here is first carried out on the next.
// With no phase flag set he is bouncing or stunned, and the clock decides when he leaps.
void JefeAsedio::followJumpCycle() {
  if (presalto) {
    crouch();
  } else if (salto) {
    rise();
  } else if (cae) {
    fall();
  } else if (GameTime::after(tiempo, BOUNCE_FOR)) {
    leap();
  }
}

void JefeAsedio::leap() {
  setBool("presalto", true);
  tiempo = 0;
  // From here until he lands Translate moves him, so gravity and contacts must not act on him too.
  removeBody();
  play(sonidoEntrada);
  presalto = true;
}

void JefeAsedio::crouch() {
  if (!GameTime::after(tiempo, CROUCH_FOR)) return;
  setBool("presalto", false);
  setBool("salto", true);
  tiempo = 0;
  presalto = false;
  salto = true;
}

void JefeAsedio::rise() {
  transform().Translate({0, RISE_STEP, 0}, Space::World);
  const glm::vec3 at = transform().position();
  if (at.y <= OUT_OF_SIGHT) return;
  setBool("baja", true);
  setBool("salto", false);
  // The times in fall are counted from the moment he goes out of sight.
  tiempo = 0;
  if (sombra) {
    const glm::vec3 ground = sombra->transform().position();
    // The copy starts under him but keeps the ground height and depth of sombra; landWhereDue
    // destroys it.
    sombraEnMovimiento = Instantiate(*sombra, {at.x, ground.y, ground.z}, IDENTITY);
    glm::vec3 scale = sombraEnMovimiento->transform().localScale();
    scale.x = SHADOW_START_WIDTH;
    sombraEnMovimiento->transform().setLocalScale(scale);
  }
  salto = false;
  cae = true;
}

// Timed from 0: until 3.2 seconds the shadow follows the hero and widens, between 3.3 and 3.4 the
// boss is set above the hero, and after DROP_FROM he comes down at that x.
void JefeAsedio::fall() {
  if (transform().position().y < LANDED) {
    cae = false;
    aturdido = true;
    // Asks landWhereDue, which runs later in the same Update, to give him his body back.
    addcollider = true;
    tiempo = 0;
    setBool("aturdido", true);
    setBool("baja", false);
  }
  GameObject* quorl = hero();
  if (quorl && GameTime::before(tiempo, SHADOW_GROWS_FOR)) trackHero(quorl->transform().position().x);
  if (quorl && GameTime::after(tiempo, AIM_FROM) && GameTime::before(tiempo, AIM_UNTIL)) {
    const float heroX = quorl->transform().position().x;
    const glm::vec3 at = transform().position();
    // Up to now just the shadow has followed the hero; this brings the boss over it.
    transform().setPosition({heroX, at.y, at.z});
    if (sombraEnMovimiento && sombra) {
      const glm::vec3 ground = sombra->transform().position();
      sombraEnMovimiento->transform().setPosition({heroX, ground.y, ground.z});
    }
  }
  // cae is tested again because the landing branch above may have cleared it in this frame.
  if (GameTime::after(tiempo, DROP_FROM) && cae) transform().Translate({0, -DROP_STEP, 0}, Space::World);
}

void JefeAsedio::trackHero(float heroX) {
  if (!sombraEnMovimiento || !sombra) return;
  const glm::vec3 ground = sombra->transform().position();
  sombraEnMovimiento->transform().setPosition({heroX, ground.y, ground.z});
  glm::vec3 scale = sombraEnMovimiento->transform().localScale();
  // The growth is per frame, so the final width depends on the frame rate.
  scale.x += SHADOW_GROWTH;
  sombraEnMovimiento->transform().setLocalScale(scale);
}

GameObject* JefeAsedio::hero() const { return GameObject::FindWithTag("Player"); }

void JefeAsedio::landWhereDue() {
  if (transform().position().y >= COLLIDER_BACK_BELOW || !addcollider) return;
  // Cleared before the collider test, so a request made by touching the hero is used up even
  // though he still has his body. That way the dust appears just after a jump.
  addcollider = false;
  // His body and collider leave and come back together.
  if (hasCollider()) return;
  getUp();
  if (sombraEnMovimiento) Destroy(sombraEnMovimiento.get());
  const glm::vec3 at = transform().position();
  if (efecto_caida) Instantiate(*efecto_caida, {at.x, at.y, DUST_Z}, IDENTITY);
}

void JefeAsedio::endStun() {
  // Setting the clock to 0 here gives him the full 10 seconds of bouncing before the next leap.
  if (!GameTime::after(tiempo, STUN_FOR) || !aturdido) return;
  aturdido = false;
  tiempo = 0;
  setBool("aturdido", false);
  setBool("idle", true);
}

void JefeAsedio::openCatapultPhase() {
  // isShowing makes this happen once per wave; Start, newWave and Catapulta::endSeries set it
  // again.
  if (GameObject::FindWithTag("Pelota") || !isShowing) return;
  Catapulta::cargar = true;
  Catapulta::showLauncher(true);
  if (CargaCatapulta::carga) CargaCatapulta::carga->SetActive(false);
  isShowing = false;
  colourLabel(OPEN_COLOUR);
}

// A collider being removed this frame no longer counts.
bool JefeAsedio::hasCollider() const {
  auto* circle = GetComponent<CircleCollider2D>();
  return circle && !circle->destroying();
}

// Adds a body and a collider without looking for old ones, so a caller must first make sure they
// are gone, as recoverFromRock and landWhereDue do.
void JefeAsedio::getUp() { restoreBody(mat, COLLIDER_OFFSET, COLLIDER_RADIUS); }

void JefeAsedio::OnCollisionEnter2D(const Collision2D& collision) {
  // The bounce has to come first: it uses altura_salto, which touchedHero changes.
  Enemy::OnCollisionEnter2D(collision);
  const GameObject& other = collision.gameObject();
  if (other.CompareTag("Pared")) play(sonidoFalla);
  if (other.CompareTag("Player")) touchedHero();
  if (other.CompareTag("Roca")) takeRock();
}

void JefeAsedio::touchedHero() {
  aturdido = true;
  // If he still has his collider, landWhereDue just drops this request.
  addcollider = true;
  setBool("aturdido", true);
  play(sonidoFalla);
  setBool("baja", false);
  altura_salto = HERO_TOUCH_HEIGHT;
}

void JefeAsedio::takeRock() {
  play(sonidoGolpeCatapulta, 1);
  recibeGolpe = true;
  // The recovery of 1.1 seconds is counted from the hit.
  tiempo = 0;
  // Takes the life off before the test below, so 0 there means this was the last hit.
  countHit();
  colourLabel(SHIELDED_COLOUR);
  if (life != 0) {
    // A hit he survives sets "muerte" on his own animator; the last one leaves the separate Muerte
    // object in his place.
    setBool("muerte", true);
    setBool("idle", false);
  } else {
    die();
  }
}

// The balls are left alone and the life bar stays, at 0: the corpse's fall ends the stage.
void JefeAsedio::die() {
  unlockLevel();
  const glm::vec3 at = transform().position();
  // The corpse appears where he stood but at the depth of its own prefab.
  if (Muerte) Instantiate(*Muerte, {at.x, at.y, Muerte->transform().position().z}, IDENTITY);
  Destroy(&gameObject());
}

void JefeAsedio::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& touched = other.gameObject();
  // A trigger contact with the hero changes the height alone; the stun comes from touchedHero on a
  // solid collision.
  if (touched.CompareTag("Player")) altura_salto = HERO_TOUCH_HEIGHT;
  if (!isHeroShot(touched) || !efecto_bala_rota) return;
  const glm::vec3 shot = touched.transform().position();
  // The broken shot is drawn 2.5 above the shot's position, and the boss loses no life.
  Instantiate(*efecto_bala_rota, {shot.x, shot.y + SPARK_RISE, efecto_bala_rota->transform().position().z},
              IDENTITY);
}

ZAPT_CLASS_WIDE(JefeAsedio::recibeGolpe, JefeAsedio::numeroMinions, JefeAsedio::isShowing,
                JefeAsedio::maxCharge);
ZAPT_COMPONENT_EXTENDS(JefeAsedio, Enemy, FIELD(mat), FIELD(Muerte), FIELD(minions), FIELD(sonidoEntrada),
                       FIELD(sonidoFalla), FIELD(sonidoGolpeCatapulta), FIELD(efecto_caida), FIELD(sombra),
                       FIELD(efecto_bala_rota), SHOWN(tiempo, getTiempo), SHOWN(fillLifeBar, getFillLifeBar),
                       SHOWN(presalto, isCrouching), SHOWN(salto, isRising), SHOWN(cae, isFalling),
                       SHOWN(aturdido, isStunned));
