#include "game/player/Triple.hpp"

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/player/Vida.hpp"
#include "game/score/Puntuacion.hpp"
#include "game/weapons/flecha1.hpp"
#include "game/weapons/gancho.hpp"

using namespace zapt;

namespace {
constexpr int SHOT_SORTING_ORDER = 3;
}  // namespace

void Triple::Start() {
  nivel = Scenes::activeBuildIndex();
  finDeJuego = false;
  Time::setTimeScale(1);
}

// Unlike the first generation, the keys keep working after the losing hit: the shots stand still.
void Triple::Update() {
  restartOnReturn();
  walk();
  fire();
  goOnWhenCleared();
  if (Input::GetKeyDown(Key::E)) raiseShield();
}

// The hero is turned half a turn about the vertical axis, so its own -x is the world's right.
void Triple::walk() {
  if (Input::GetKeyUp(Key::Left)) setBool("caminaIzquierda", false);
  if (Input::GetKeyUp(Key::Right)) setBool("caminaDerecha", false);
  if (Input::GetKey(Key::Right)) {
    setBool("caminaDerecha", true);
    transform().Translate({-WALK_STEP, 0, 0}, Space::Self);
  }
  if (Input::GetKey(Key::Left)) {
    setBool("caminaIzquierda", true);
    transform().Translate({WALK_STEP, 0, 0}, Space::Self);
  }
}

// A volley counts once in flight however many arrows it has, while each arrow leaves the count on
// its own end; so after the first volley the count runs below zero and the gate stays open.
void Triple::fire() {
  if (!Input::GetKeyDown(Key::Space)) return;
  if (disparo < disparoMaximo && !gancho) fireVolley();
  if (disparo < disparoMaximo && gancho) fireHarpoon();
}

void Triple::fireVolley() {
  setTrigger("disparo");
  disparo += 1;
  const glm::vec3 hero = transform().position();
  for (float drop : ARROW_DROPS)
    buildShot<flecha1>("Flecha", ARROW_SPRITE, {hero.x, hero.y - drop, SHOT_DEPTH});
}

void Triple::fireHarpoon() {
  setTrigger("disparo");
  disparo += 1;
  const glm::vec3 hero = transform().position();
  buildShot<::gancho>("Gancho", HARPOON_SPRITE, {hero.x, hero.y - HARPOON_DROP, SHOT_DEPTH});
}

template <class Shot>
void Triple::buildShot(const char* name, const char* sprite, glm::vec3 at) {
  GameObject& shot = GameObject::Create(name);
  SpriteRenderer& look = shot.AddComponent<SpriteRenderer>();
  look.sprite = Resources::Load<Sprite>(sprite);
  look.sortingOrder = SHOT_SORTING_ORDER;
  shot.AddComponent<Shot>();
  shot.transform().setPosition(at);
}

void Triple::goOnWhenCleared() {
  if (!GameObject::FindGameObjectsWithTag("Pelota").empty()) return;
  nivel += 1;
  Scenes::Load(LEVEL_PREFIX + std::to_string(nivel));
}

// The shield of the pick-up, tagged as the key's own; it places itself above the hero.
void Triple::raiseShield() {
  GameObject* shield = Resources::Load<GameObject>("Escudo");
  if (!shield) return;
  shield->setTag("Shield");
  Instantiate(*shield, transform().position(), glm::quat(1, 0, 0, 0));
}

void Triple::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  if (other.CompareTag("Pelota") && !finDeJuego) lose();
  if (other.CompareTag("Item")) pickUp(other);
}

void Triple::lose() {
  setBool("muerteDerecha", true);
  finDeJuego = true;
  std::vector<GameObject*> frozen;
  for (const char* tag : {"Pelota", "Flecha", "Gancho", "Item"}) {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) frozen.push_back(object);
  }
  detenerObjetos(frozen);
  Puntuacion::reset_puntos();
  StartSequence(cargarPantallaRetardo());
  Vida::QuitaVida();
}

void Triple::pickUp(GameObject& item) {
  const std::string& name = item.name();
  if (name == "Disparo_Extra") {
    if (gancho) {
      gancho = false;
      if (disparoMaximo != MOST_IN_FLIGHT) disparoMaximo += 1;
    }
  } else if (name == "ITEM_GANCHO") {
    gancho = true;
  } else if (name == "Escudo") {
    activar_escudo();
  }
  Destroy(&item);
}

void Triple::activar_escudo() {
  CancelInvoke();
  setBool("parpadear", true);
  gameObject().setLayer(Project::current().layerIndex("No_Pelotas"));
  Invoke(&Triple::desactivar_escudo, SHIELD_SECONDS);
}

void Triple::desactivar_escudo() {
  setBool("parpadear", false);
  gameObject().setLayer(Project::current().layerIndex("UI"));
}

// What it freezes stays where it is, seen, with its collider but no body to move it.
void Triple::detenerObjetos(const std::vector<GameObject*>& objects) {
  const int frozen = Project::current().layerIndex("Void");
  for (GameObject* object : objects) {
    object->setLayer(frozen);
    if (auto* body = object->GetComponent<Rigidbody2D>()) Destroy(body);
  }
}

Sequence Triple::cargarPantallaRetardo() {
  co_await WaitForSeconds(RELOAD_DELAY);
  Scenes::Load(LEVEL_PREFIX + std::to_string(nivel));
}

void Triple::setTrigger(const char* parameter) {
  if (movimientoPJ) movimientoPJ->SetTrigger(parameter);
}

ZAPT_COMPONENT_EXTENDS(Triple, lectura_teclado, SHOWN(disparoMaximo, inFlightAllowed),
                       SHOWN(gancho, harpoonMode), SHOWN(nivel, level));
