/*
 * Runs the time stop from pick-up to release. A collision with the right item leads to activate,
 * which freezes the balls and starts the sound, effect, countdown and blinking. Update then sums
 * frame time until it passes lenght, and release lets the balls go unless the level is over. The
 * blinking and the countdown keep their own clocks and only show the time left; the sum in
 * tiempo_parado alone ends the stop.
 */
#include "game/balls/TimePowerupScript.hpp"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Random.hpp"
#include "game/balls/BallFreeze.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/powerups/Powerup.hpp"
#include "game/presentation/Sfx.hpp"
#include "game/score/Puntuacion.hpp"

using namespace zapt;

namespace {
constexpr float RELEASE_SIDES[2] = {-1, 1};
}  // namespace

void TimePowerupScript::Start() {
  // The audio source sits on another object; without it the stop works but its activation is
  // silent.
  if (GameObject* source = GameObject::Find(SOURCE_OBJECT)) audioSource = source->GetComponent<AudioSource>();
  timeActivatedSound = Resources::Load<AudioClip>(ACTIVATED_CLIP);
  if (audioSource) audioSource->setClip(timeActivatedSound);
}

void TimePowerupScript::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  if (!other.CompareTag(tags::ITEM)) return;
  // Every item should carry its kind; one that does not is no time stop.
  auto* powerup = other.GetComponent<Powerups::Powerup>();
  if (!powerup) return;
  const glm::vec3 at = other.transform().position();
  Log::Write("Comprueba");
  Log::Write(Powerups::nameOf(powerup->type));
  if (powerup->type != Powerups::PowerupTypes::Powerup_StopTime) return;
  activate({at.x, at.y, EFFECT_DEPTH});
}

void TimePowerupScript::activate(glm::vec3 effectPoint) {
  if (audioSource) audioSource->Play();
  detenerObjetos(GameObject::FindGameObjectsWithTag(tags::PELOTA));
  if (GameObject* effect = Resources::Load<GameObject>(EFFECT_TEMPLATE)) {
    Instantiate(*effect, effectPoint, glm::quat(1, 0, 0, 0));
  }
  // A second pick-up during a stop does not reset the summed time: the stop is not extended.
  tiempo_power = true;
  if (stoptimeleft) stoptimeleft->startTimer(lenght);
  StartSequence(BlinkBalls(lenght));
}

void TimePowerupScript::detenerObjetos(const std::vector<GameObject*>& objetos) {
  BallFreeze::setSpawnerStatus(infinite_mode, false);
  BallFreeze::freeze(objetos);
}

void TimePowerupScript::Update() {
  if (!tiempo_power) return;
  tiempo_parado += Time::deltaTime();
  if (GameTime::after(tiempo_parado, lenght)) release();
}

void TimePowerupScript::release() {
  // Balls are looked up again, since those frozen at the start may be gone by now.
  const auto balls = GameObject::FindGameObjectsWithTag(tags::PELOTA);
  Log::Write(std::to_string(balls.size()));
  if (!levelOver()) {
    MoverBolas(balls);
    Sfx::play(RESUME_SOUND);
  }
  // Cleared even when the level is over, so that Update stops counting and another pick-up starts
  // from 0.
  tiempo_power = false;
  tiempo_parado = 0;
}

bool TimePowerupScript::levelOver() { return levelLost() || bossBeaten(); }

bool TimePowerupScript::levelLost() {
  GameObject* referee = GameObject::Find(GameLogic::OBJECT_NAME);
  auto* logic = referee ? referee->GetComponent<GameLogic>() : nullptr;
  // With no referee in the scene the level counts as not lost.
  return logic && logic->getIsGameOver();
}

bool TimePowerupScript::bossBeaten() {
  // The stage's boss came in with the end of the music and is gone: it stopped the spawner as it
  // died, and a stop that ends during the victory walk must not start it again.
  for (const Puntuacion* score : Scene::current()->componentsOf<Puntuacion>()) {
    // The first score whose boss is empty decides: beaten if no boss is in the scene. Scores that
    // still hold one are passed over.
    if (!score->boss) return !GameObject::FindWithTag(tags::JEFE);
  }
  return false;
}

void TimePowerupScript::MoverBolas(const std::vector<GameObject*>& objetos) {
  GameObject* boss = GameObject::FindWithTag(tags::JEFE);
  if (boss) Log::Write(boss->name());
  // The spawner resumes with no boss, or with any boss but the siege one; the balls below are
  // released in either case.
  if (!boss || boss->name() != SIEGE_BOSS) BallFreeze::setSpawnerStatus(infinite_mode, true);
  const int moving = Project::current().layerIndex(RELEASED_LAYER);
  for (GameObject* object : objetos) {
    object->setLayer(moving);
    if (auto* body = object->GetComponent<Rigidbody2D>()) {
      // The pins must go, or the new velocity could not move the body. The push is 2 down and 2 to
      // a random side, so (-2, -2) or (2, -2).
      body->setConstraints({});
      body->setVelocity({RELEASE_SIDES[Random::Range(0, 2)] * RELEASE_SPEED, -RELEASE_SPEED});
    }
  }
}

// For a stop of 3 s, blinking starts after 1 s, and each blink takes 0.1 + 0.2 + 0.1 = 0.4 s,
// waits being rounded up to frames. A stop of 2 s or less blinks from the start.
Sequence TimePowerupScript::BlinkBalls(float timeBlinking) {
  const double end = Time::time() + timeBlinking;
  const double blinkFrom = end - BLINK_LEAD;
  while (!GameTime::after(Time::time(), end)) {
    if (GameTime::reached(Time::time(), blinkFrom)) {
      // Hiding and showing share one pass, so the loop cannot end between them and leave the balls
      // hidden.
      showBalls(false);
      co_await WaitForSeconds(BLINK_HIDDEN);
      showBalls(true);
      co_await WaitForSeconds(BLINK_SHOWN);
      co_await WaitForSeconds(BLINK_TICK);
    } else {
      co_await WaitForSeconds(BLINK_TICK);
    }
  }
}

void TimePowerupScript::showBalls(bool shown) {
  // A fresh search each time: balls may be destroyed during the waits, and kept pointers would
  // dangle.
  for (GameObject* ball : GameObject::FindGameObjectsWithTag(tags::PELOTA)) {
    if (auto* sprite = ball->GetComponent<SpriteRenderer>()) sprite->setEnabled(shown);
  }
}

ZAPT_COMPONENT(TimePowerupScript, FIELD(lenght), FIELD(stoptimeleft), FIELD(infinite_mode),
               SHOWN(tiempo_power, running), SHOWN(tiempo_parado, stoppedFor));
