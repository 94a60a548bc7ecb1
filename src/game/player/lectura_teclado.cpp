/*
 * Runs the keyboard hero from input to game over. Each frame Update counts down a time stop,
 * checks for a restart and, unless the game is over, moves the hero, reads the arrows and fires.
 * Collisions feed the same state: an item selects a gun or starts the time stop, and a hit lowers
 * the shared hearts counter until the last one ends the level. Start must run first, since it sets
 * the timers that later gate walking, shots and hits.
 */
#include "game/player/lectura_teclado.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/ClassWide.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Random.hpp"
#include "game/balls/BallFreeze.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/player/Vida.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/powerups/Powerup.hpp"
#include "game/weapons/Escopeta.hpp"
#include "game/weapons/Metralleta.hpp"

using namespace zapt;
using Powerups::PowerupTypes;

namespace {
constexpr glm::quat NO_ROTATION(1, 0, 0, 0);
// Space shots leave from the hero's hand; X and C from above its head.
constexpr glm::vec2 MUZZLE{0.75f, 4};
constexpr float SPECIAL_RISE = 6;
constexpr float SHOT_DEPTH = -10;
constexpr float BLAST_SHIFT = -0.3f;
constexpr float TIME_EFFECT_DEPTH = -22;
constexpr float RELEASE_SPEED = 2;
}  // namespace

// Every cooldown in this class stores the moment it ends and is tested through here.
bool lectura_teclado::past(double moment) { return GameTime::after(Time::time(), moment); }

void lectura_teclado::Start() {
  nivel = Scenes::activeBuildIndex();
  finDeJuego = false;
  Time::setTimeScale(1);
  audioSource = GetComponent<AudioSource>();
  const double now = Time::time();
  // These overwrite the scene-editor values. Setting the last hit to now also protects the hero
  // for the first tiempoInvencivilidad seconds of the level, 2 by default.
  nextFireMetralleta = nextFirePistola = nextFireEscopeta = tiempoQuieto = tiempoUltimoGolpeo = now;
  // The reference is kept so that cargarPantallaRetardo can show the hidden board again.
  tabladepuntos = GameObject::FindWithTag("pointsResult");
  if (tabladepuntos) tabladepuntos->SetActive(false);
}

void lectura_teclado::Update() {
  countTimeStop();
  // disparar is still set here only if Disparar was called since the last frame, so the firing
  // pose set by fireSpace normally lasts one frame.
  if (Input::GetKeyUp(Key::Space) || !disparar) setBool("disparar", false);
  restartOnReturn();
  if (finDeJuego) return;
  walk();
  readArrows();
  fireSpace();
  // A request lasts one frame: if the pistol interval has not run out by then, it is dropped
  // rather than queued.
  disparar = false;
  fireSpecialKeys();
}

// Runs on scaled game time and ends the stop by releasing balls and bosses. Taking another stop
// item meanwhile does not restart the count.
void lectura_teclado::countTimeStop() {
  if (!tiempo_power) return;
  tiempo_parado += Time::deltaTime();
  if (!GameTime::after(tiempo_parado, TIME_STOP_SECONDS)) return;
  Log::Write(std::to_string(GameObject::FindGameObjectsWithTag("Pelota").size()));
  MoverBolas(GameObject::FindGameObjectsWithTag("Pelota"));
  MoverBolas(GameObject::FindGameObjectsWithTag("Jefe"));
  tiempo_power = false;
  tiempo_parado = 0;
}

void lectura_teclado::restartOnReturn() const {
  if ((nivel != TITLE_INDEX && nivel != CLOSING_INDEX) || !Input::GetKey(Key::Return)) return;
  Vida::ResetVida();
  Scenes::Load(FIRST_LEVEL_INDEX);
}

// The hero is turned half a turn about the vertical axis, so its own -x is the world's right.
void lectura_teclado::walk() {
  // The flags come from the previous frame's readArrows or from direct calls to the Mover methods.
  // With both set, right wins.
  if (moverDerecha) {
    transform().Translate({-WALK_STEP, 0, 0}, Space::Self);
  } else if (moverIzquierda) {
    transform().Translate({WALK_STEP, 0, 0}, Space::Self);
  }
}

// Releases are handled before held keys. Since held keys are polled every frame, walking resumes
// by itself once the pause after a shot is over.
void lectura_teclado::readArrows() {
  if (Input::GetKeyUp(Key::Left)) DetenerIzquierda();
  if (Input::GetKeyUp(Key::Right)) DetenerDerecha();
  if (Input::GetKey(Key::Right)) MoverDerecha();
  if (Input::GetKey(Key::Left)) MoverIzquierda();
}

void lectura_teclado::fireSpace() {
  // past() comes last but guards both triggers, so holding or tapping Space cannot beat the 0.35 s
  // interval.
  if (!(Input::GetKeyDown(Key::Space) || disparar) || !past(nextFirePistola)) return;
  Disparar();
  setBool("disparar", true);
  nextFirePistola = Time::time() + PISTOL_INTERVAL;
  const glm::vec3 hero = transform().position();
  fireLoaded({hero.x + MUZZLE.x, hero.y + MUZZLE.y, SHOT_DEPTH});
}

// The shot that finds the allowance spent is a plain one and ends the power-up.
void lectura_teclado::fireLoaded(glm::vec3 p) {
  // At most one gun flag is set. From an allowance of 5 the triple gun and the shotgun fire at 5,
  // 4, 3 and 2, then a plain shot at 1 ends them; the machine gun also fires at 1 and ends at 0.
  // Changing guns midway keeps what is left of the allowance.
  if (tres) {
    if (activado_power >= 2) {
      spawn("triple2", p);
      activado_power -= 1;
      return;
    }
    tres = false;
  } else if (escopeta) {
    if (activado_power >= 2) {
      // p already includes the muzzle height, so the blast starts 8 above the hero and 0.45 to its
      // right.
      spawn("efecto_escopeta", {p.x + BLAST_SHIFT, p.y + MUZZLE.y, p.z}, "Disparos");
      activado_power -= 1;
      return;
    }
    escopeta = false;
  } else if (metralleta) {
    if (activado_power >= 1) {
      spawn("balaPeque", {p.x, p.y + 4, p.z});
      spawn("balaPeque", {p.x, p.y + 2, p.z});
      spawn("balaPeque", p);
      activado_power -= 1;
      return;
    }
    metralleta = false;
  } else {
    spawn("balaPeque", p);
    return;
  }
  // Reached only when a gun has just run out; refilling here gives the next gun its full five.
  spawn("balaPeque", p);
  activado_power = ALLOWANCE;
}

// Held keys repeat, each on its own timer: ten bullets a second at most for X, one blast a second
// for C. Neither spends the gun allowance.
void lectura_teclado::fireSpecialKeys() {
  const glm::vec3 hero = transform().position();
  const glm::vec3 above{hero.x, hero.y + SPECIAL_RISE, SHOT_DEPTH};
  if (Input::GetKey(Key::X) && past(nextFireMetralleta)) {
    nextFireMetralleta = Time::time() + BULLET_INTERVAL;
    buildShot("Bullet", above, true);
  }
  if (Input::GetKey(Key::C) && past(nextFireEscopeta)) {
    Log::Write("Escopeta");
    nextFireEscopeta = Time::time() + BLAST_INTERVAL;
    buildShot("Escopeta", above, false);
  }
}

void lectura_teclado::buildShot(const char* name, glm::vec3 at, bool bullet) {
  GameObject& shot = GameObject::Create(name);
  if (bullet) {
    shot.AddComponent<Metralleta>();
  } else {
    shot.AddComponent<Escopeta>();
  }
  shot.transform().setPosition(at);
}

// A template that fails to load is skipped silently. Without a layer name the copy's layer is left
// as it is.
void lectura_teclado::spawn(const char* templateName, glm::vec3 at, const char* layer) {
  GameObject* original = Resources::Load<GameObject>(templateName);
  if (!original) return;
  GameObject* copy = Instantiate(*original, at, NO_ROTATION);
  if (layer) copy->setLayer(Project::current().layerIndex(layer));
}

void lectura_teclado::MoverDerecha() {
  // Refuses to walk until the pause set by Disparar has passed; MoverIzquierda does the same.
  if (!past(tiempoQuieto)) return;
  setBool("caminaDerecha", true);
  moverDerecha = true;
}

void lectura_teclado::MoverIzquierda() {
  if (!past(tiempoQuieto)) return;
  setBool("caminaIzquierda", true);
  moverIzquierda = true;
}

void lectura_teclado::DetenerDerecha() {
  moverDerecha = false;
  setBool("caminaDerecha", false);
}

void lectura_teclado::DetenerIzquierda() {
  moverIzquierda = false;
  setBool("caminaIzquierda", false);
}

// Only stops the hero, asks for a shot and plays the sound; the projectile is made by fireSpace,
// which calls this too.
void lectura_teclado::Disparar() {
  DetenerDerecha();
  DetenerIzquierda();
  disparar = true;
  tiempoQuieto = Time::time() + STAND_AFTER_SHOT;
  if (audioSource) audioSource->PlayOneShot(sonidoDisparo, 1);
}

// Called before a new gun is set, which keeps the three flags exclusive.
void lectura_teclado::resetPowerups() { tres = escopeta = metralleta = false; }

// Also switches the RandomGenerator status off; MoverBolas switches it back on, even for an empty
// list.
void lectura_teclado::detenerObjetos(const std::vector<GameObject*>& objects) {
  RandomGenerator::setStatus(false);
  BallFreeze::freeze(objects);
}

// Each comes back with its rotation free and rolls off to one side at random.
void lectura_teclado::MoverBolas(const std::vector<GameObject*>& objects) {
  RandomGenerator::setStatus(true);
  const int moving = Project::current().layerIndex("Pelotas");
  for (GameObject* object : objects) {
    object->setLayer(moving);
    if (auto* body = object->GetComponent<Rigidbody2D>()) {
      body->setConstraints({});
      const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
      body->setVelocity({RELEASE_SPEED * side, 0});
    }
  }
}

void lectura_teclado::OnCollisionEnter2D(const Collision2D& collision) {
  const GameObject& other = collision.gameObject();
  // Hits count only outside the grace time and before game over, while items below are taken
  // regardless of either.
  if ((other.CompareTag("Pelota") || other.CompareTag("Jefe")) && !finDeJuego &&
      GameTime::after(Time::time() - tiempoUltimoGolpeo, tiempoInvencivilidad)) {
    hitBy();
  }
  if (other.CompareTag("Item")) pickUp(other);
}

// Starting from 3 hearts, the first two hits leave 2 and 1 and play the hit animation; the third
// leaves 0 and loses the level.
void lectura_teclado::hitBy() {
  tiempoUltimoGolpeo = Time::time();
  const std::int32_t hearts = Vida_nueva::num_vidas;
  if (hearts >= 2) {
    setBool("golpe", true);
    removeTopHeart();
  } else {
    removeTopHeart();
    lose();
  }
}

// The heart goes once the state its animator is in now has played out.
void lectura_teclado::removeTopHeart() {
  // The icon must be found before the counter drops, because its name is built from the counter.
  // With no icon found, the counter still goes down.
  GameObject* heart = GameObject::Find(Vida_nueva::heartName(Vida_nueva::num_vidas));
  animVida = heart ? heart->GetComponent<Animator>() : nullptr;
  if (heart) {
    double vanishing = 0;
    if (animVida) {
      animVida->SetBool("perder", true);
      vanishing = animVida->GetCurrentAnimatorStateInfo(0).length;
    }
    Destroy(heart, vanishing);
  }
  Vida_nueva::setVida(Vida_nueva::num_vidas - 1);
}

void lectura_teclado::lose() {
  if (auto* body = GetComponent<Rigidbody2D>()) Destroy(body);
  setBool("muerteDerecha", true);
  // From here Update returns before walking and firing, and further hits are ignored.
  finDeJuego = true;
  detenerObjetos(allTagged({"Pelota", "Jefe", "Flecha", "Gancho", "Item"}));
  StartSequence(cargarPantallaRetardo());
}

std::vector<GameObject*> lectura_teclado::allTagged(std::initializer_list<const char*> tags) const {
  std::vector<GameObject*> found;
  for (const char* tag : tags) {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) found.push_back(object);
  }
  return found;
}

void lectura_teclado::pickUp(const GameObject& item) {
  const auto* powerup = item.GetComponent<Powerups::Powerup>();
  // An object tagged "Item" but without a Powerup component has no effect.
  if (!powerup) return;
  Log::Write("Comprueba");
  Log::Write(Powerups::nameOf(powerup->type));
  switch (powerup->type) {
    case PowerupTypes::Powerup_MachineGun:
      resetPowerups();
      metralleta = true;
      break;
    case PowerupTypes::Powerup_ShootGun:
      resetPowerups();
      escopeta = true;
      break;
    case PowerupTypes::Powerup_TripleGun:
      resetPowerups();
      tres = true;
      break;
    case PowerupTypes::Powerup_StopTime: {
      detenerObjetos(allTagged({"Pelota", "Jefe"}));
      const glm::vec3 at = item.transform().position();
      spawn("time_efect", {at.x, at.y, TIME_EFFECT_DEPTH});
      tiempo_power = true;
      break;
    }
    // These two change nothing on this hero.
    case PowerupTypes::Powerup_Shield:
    case PowerupTypes::Powerup_Helix:
      break;
  }
}

// Loads no scene: after the wait it shows the board, if there is one, and refills the shared
// counter, which would otherwise carry its low value into the next game.
Sequence lectura_teclado::cargarPantallaRetardo() {
  co_await WaitForSeconds(BOARD_DELAY);
  if (tabladepuntos) tabladepuntos->SetActive(true);
  Vida_nueva::setVida(FRESH_HEARTS);
}

Sequence lectura_teclado::cargarRetardo() { co_await WaitForSeconds(6); }

void lectura_teclado::setBool(const char* parameter, bool value) {
  // A hero without an animator still plays, just without animation.
  if (movimientoPJ) movimientoPJ->SetBool(parameter, value);
}

ZAPT_CLASS_WIDE(lectura_teclado::finDeJuego, lectura_teclado::disparo, lectura_teclado::animVida);
ZAPT_COMPONENT(lectura_teclado, FIELD(movimientoPJ), FIELD(sonidoDisparo), FIELD(tiempoInvencivilidad),
               FIELD(nextFirePistola), FIELD(nextFireMetralleta), FIELD(nextFireEscopeta),
               FIELD(tiempoQuieto), SHOWN(activado_power, shotsLeft), SHOWN(tiempo_power, timeStopped));
