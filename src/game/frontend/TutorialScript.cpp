/*
 * Leads the player through a lesson by switching scene objects on and off. Start hides what
 * belongs to later steps, then Update polls the flags on Controller and reveals a button once the
 * matching one is set. The registered actions do the actual step changes: initShoot brings in the
 * controls and target for shooting, and initHub clears them away for the closing card. Two flags,
 * goToShoot and goToHub, keep each reveal from happening twice.
 */
#include "game/frontend/TutorialScript.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "game/flow/Pause.hpp"
#include "game/player/Controller.hpp"

using namespace zapt;

namespace {
const char* const SHOOT_PICTURE = "tutoshoot";
const char* const HUB_PICTURE = "tutoHub";

void show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
// Switches the button's whole object, not just its response to presses; an unset field is skipped.
void show(Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
}  // namespace

void TutorialScript::Start() {
  // This flag is static and outlives the scene: left true from an earlier run, it would make
  // firstShot reveal its button on the first Update.
  Controller::firtsTouch = false;
  show(initShootTutorial.get(), false);
  show(initHubTutorial.get(), false);
  show(finishTutorial.get(), false);
  show(instruccionesDisparo.get(), false);
  show(disparo.get(), false);
  isShootingTime = false;
  goToShoot = true;
  goToHub = true;
  Pause::stoped = true;
  pelota_postion = {9.272f, 4.188f, -11.82f};
}

void TutorialScript::Update() {
  firstMovement();
  respawnTarget();
  firstShot();
}

void TutorialScript::firstMovement() {
  if (!Controller::isTouch || !goToShoot) return;
  activeShootTutorial();
  show(instruccionesJoy.get(), false);
  goToShoot = false;
}

// Counts only the time with no ball at all: the pieces of a split target hold it back too.
void TutorialScript::respawnTarget() {
  if (!isShootingTime || GameObject::FindWithTag("Pelota")) return;
  tiempo += Time::deltaTime();
  if (GameTime::after(tiempo, RESPAWN_SECONDS)) {
    spawnTarget();
    // Cleared only here, after a spawn, so the next wait starts from zero.
    tiempo = 0;
  }
}

void TutorialScript::firstShot() {
  if (!Controller::firtsTouch || !goToHub) return;
  goToHub = false;
  show(instruccionesDisparo.get(), false);
  show(initHubTutorial.get(), true);
}

void TutorialScript::activeShootTutorial() { show(initShootTutorial.get(), true); }

void TutorialScript::initShoot() {
  show(controles.get(), false);
  show(disparo.get(), true);
  if (textTutorial) textTutorial->sprite = Resources::Load<Sprite>(SHOOT_PICTURE);
  show(initShootTutorial.get(), false);
  isShootingTime = true;
  show(instruccionesDisparo.get(), true);
  spawnTarget();
  if (GameObject* hero = GameObject::FindWithTag("Player")) {
    // Only x changes; height and depth are kept. The target hangs at x 9.272, so he stands 0.672
    // to its left.
    glm::vec3 p = hero->transform().position();
    p.x = HERO_SHOOTING_X;
    hero->transform().setPosition(p);
  }
}

void TutorialScript::initHub() {
  show(controles.get(), false);
  // Stops respawnTarget; otherwise a new target would replace the ball destroyed below after the
  // usual wait.
  isShootingTime = false;
  show(disparo.get(), false);
  show(initHubTutorial.get(), false);
  if (textTutorial) {
    textTutorial->sprite = Resources::Load<Sprite>(HUB_PICTURE);
    textTutorial->color.a = 255;  // as the card has always been set: anything from 1 up is opaque
  }
  if (GameObject* hero = GameObject::FindWithTag("Player")) hero->SetActive(false);
  if (GameObject* ball = GameObject::FindWithTag("Pelota")) Destroy(ball);
  show(finishTutorial.get(), true);
}

// The target hangs still where the hero can reach it, until a shot splits it.
void TutorialScript::spawnTarget() {
  if (!bomba) return;
  // glm::quat takes w first, so this is the identity: no rotation.
  GameObject* target = Instantiate(*bomba, pelota_postion, glm::quat(1, 0, 0, 0));
  target->transform().setLocalScale({TARGET_SCALE, TARGET_SCALE, 1});
  // Gravity does not pull a kinematic body, which is what keeps the target in the air.
  if (auto* body = target->GetComponent<Rigidbody2D>()) body->setBodyType(RigidbodyType2D::Kinematic);
}

ZAPT_COMPONENT(TutorialScript, FIELD(initShootTutorial), FIELD(initHubTutorial), FIELD(finishTutorial),
               FIELD(controles), FIELD(disparo), FIELD(textTutorial), FIELD(bomba),
               FIELD(instruccionesDisparo), FIELD(instruccionesJoy), SHOWN(isShootingTime, shootingTime));
ZAPT_ACTIONS(TutorialScript, ACTION(initShoot), ACTION(initHub), ACTION(activeShootTutorial));
