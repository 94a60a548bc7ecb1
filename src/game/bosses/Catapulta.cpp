/*
 * Runs the catapult as a cycle of load, throw and pause, each step switched on by a flag that
 * Update tests every frame. JefeAsedio starts it by setting cargar once the field is clear, and
 * endSeries hands the turn back through the static flags of JefeAsedio. The throw and the pause
 * share tiempo, so each sets it to 0 when it ends.
 */
#include "game/bosses/Catapulta.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "game/bosses/CargaCatapulta.hpp"
#include "game/bosses/JefeAsedio.hpp"
#include "game/score/Puntuacion.hpp"

using namespace zapt;

void Catapulta::Start() {
  idle = true;
  setBool("idle", true);
  lanzarocas = GameObject::FindWithTag("LanzaRocas");
  showLauncher(false);
}

void Catapulta::showLauncher(bool shown) {
  if (lanzarocas) lanzarocas->SetActive(shown);
}

void Catapulta::setBool(const char* parameter, bool value) {
  if (movimientoPelota) movimientoPelota->SetBool(parameter, value);
}

void Catapulta::Update() {
  if (cargar) load();
  if (lanza && isCargada) fire();
  // A fire with nothing loaded is forgotten.
  lanza = false;
  if (test) followThrow();
  // endThrow may have set testdos just above, so the pause can begin counting in the same frame.
  if (testdos) followReload();
}

void Catapulta::load() {
  // load runs on each frame while cargar is set; idle lets the animation be started just once.
  if (idle) {
    idle = false;
    setBool("idle", false);
    setBool("cargar", true);
    desactivaRoca = true;
    if (roca) roca->SetActive(true);
  }
  if (reachedLoadedState()) {
    cargar = false;
    setBool("cargar", false);
    isCargada = true;
  }
}

bool Catapulta::reachedLoadedState() const {
  const auto* animator = GetComponent<Animator>();
  return animator && animator->GetCurrentAnimatorStateInfo(0).name == LOADED_STATE;
}

void Catapulta::fire() {
  setBool("lanza", true);
  test = true;
  activaRoca = true;
  // Further fire requests are dropped until the next load has reached its loaded state.
  isCargada = false;
}

void Catapulta::followThrow() {
  tiempo += Time::deltaTime();
  if (GameTime::after(tiempo, stateLength() + AFTER_THROW)) endThrow();
}

float Catapulta::stateLength() const {
  const auto* animator = GetComponent<Animator>();
  return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

void Catapulta::endThrow() {
  idle = true;
  setBool("idle", true);
  setBool("lanza", false);
  // The count goes 0, 1, 2 with a reload after each of the first two throws; the third finds 2 and
  // ends the series. The 3 that JefeAsedio::newWave stores ends it as well.
  if (maxShoot < REPEATS) {
    maxShoot += 1;
    testdos = true;
    resetMinios = true;
  } else {
    endSeries();
  }
  tiempo = 0;
  test = false;
}

// The catapult goes back in and the boss drops a new wave, the label grey again.
void Catapulta::endSeries() {
  maxShoot = 0;
  showLauncher(false);
  JefeAsedio::isShowing = true;
  JefeAsedio::showChargeBar();
  JefeAsedio::maxCharge = true;
  if (Puntuacion::lifebar) {
    Puntuacion::lifebar->SetActive(true);
    puntuacion = Puntuacion::lifebar->GetComponent<Text>();
  }
  if (puntuacion) puntuacion->color = JefeAsedio::SHIELDED_COLOUR;
  // Still set after a series without a hit. JefeAsedio::newWave clears it because it has ordered
  // its own wave, which keeps a second one from being added here.
  if (resetMinios) {
    JefeAsedio::numeroMinions = JefeAsedio::WAVE;
    resetMinios = false;
  }
}

void Catapulta::followReload() {
  tiempo += Time::deltaTime();
  if (GameTime::after(tiempo, RELOAD_PAUSE)) {
    cargar = true;
    tiempo = 0;
    testdos = false;
  }
}

ZAPT_CLASS_WIDE(Catapulta::cargar, Catapulta::desactivaRoca, Catapulta::activaRoca, Catapulta::maxShoot,
                Catapulta::resetMinios, Catapulta::lanzarocas);
ZAPT_COMPONENT(Catapulta, FIELD(idle), FIELD(lanza), FIELD(movimientoPelota), FIELD(roca));
ZAPT_ACTIONS(Catapulta, ACTION(Disparar));
