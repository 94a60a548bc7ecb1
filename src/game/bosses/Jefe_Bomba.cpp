#include "game/bosses/Jefe_Bomba.hpp"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/score/Puntuacion.hpp"

using namespace zapt;

namespace {
// The floor bounce reaches 10 units.
constexpr float kBounceHeight = -10;
// A bounce off the hero: positive on purpose, for the single frame until the bounce height is
// written again.
constexpr float kHeroTouchHeight = 7;
// Below the first the boss turns killer, above the second it calms down again.
constexpr float kKillerBelow = -6;
constexpr float kCalmAbove = -6.5f;
constexpr float kFillPerHit = 0.2f;
constexpr float kWaveZ = -10;
constexpr float kDeathRise = 2;
constexpr float kDeathZ = -10;
// The burst over a split minion is a little smaller than the minion.
constexpr float kBurstShrink = 0.2f;
constexpr float kEffectRise = 1;
constexpr float kChildPush[] = {-1.5f, 1.5f};
constexpr float kChildRise = 2;
constexpr float kChildBounceDrop = 3;
const Color kLifeColour{1, 1, 0, 1};
const glm::quat kIdentity(1, 0, 0, 0);
}  // namespace

void Jefe_Bomba::Start() {
  life = LIFE;
  showLifeBar();
  movimientoPelota = GetComponent<Animator>();
  audioSource = GetComponent<AudioSource>();
  setBool("idle", true);
  if (GameObject* startEnd = GameObject::Find(GameLogic::OBJECT_NAME))
    gameLogic = startEnd->GetComponent<GameLogic>();
  invulnerable = false;
  fillLifeBar = 1;
  choque = false;
}

void Jefe_Bomba::showLifeBar() {
  // A scene without a life bar fights on without one.
  if (!Puntuacion::lifebar) return;
  Puntuacion::lifebar->SetActive(true);
  puntuacion = Puntuacion::lifebar->GetComponent<Text>();
  if (!puntuacion) return;
  puntuacion->text = std::to_string(life);
  puntuacion->color = kLifeColour;
}

void Jefe_Bomba::setBool(const char* parameter, bool value) {
  if (movimientoPelota) movimientoPelota->SetBool(parameter, value);
}

void Jefe_Bomba::Update() {
  altura_salto = kBounceHeight;
  const float y = transform().position().y;
  if (y < kKillerBelow && choque) {
    choque = false;
    setBool("asesino", true);
    setBool("idle", false);
  }
  if (y > kCalmAbove && !choque) {
    choque = true;
    setBool("asesino", false);
    setBool("idle", true);
  }
  if (!invulnerable) return;
  tiempo += Time::deltaTime();
  if (GameTime::after(tiempo, tiempoInvulnerable)) {
    invulnerable = false;
    tiempo = 0;
  }
}

bool Jefe_Bomba::isDamagingShot(const GameObject& object) {
  // The helix passes over this boss harmlessly.
  return object.CompareTag("Flecha") || object.CompareTag("Gancho") || object.CompareTag("Escopeta");
}

void Jefe_Bomba::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& touched = other.gameObject();
  if (touched.CompareTag("Player")) {
    altura_salto = kHeroTouchHeight;
    setBool("asesino", true);
    setBool("idle", false);
  }
  if (invulnerable || !isDamagingShot(touched)) return;
  takeHit();
  if (life != 0) {
    hurt();
  } else {
    die();
  }
}

void Jefe_Bomba::takeHit() {
  if (audioSource) audioSource->PlayOneShot(sonidoExplosion, 1);
  life -= 1;
  invulnerable = true;
  if (puntuacion) puntuacion->text = std::to_string(life);
  fillLifeBar -= kFillPerHit;
  Puntuacion::add_puntos(POINTS_PER_HIT);
  showHitOnLifeBar();
}

void Jefe_Bomba::showHitOnLifeBar() {
  if (!Puntuacion::lifebar) return;
  if (auto* fill = Puntuacion::lifebar->GetComponentInChildren<Image>()) fill->setFillAmount(fillLifeBar);
}

void Jefe_Bomba::hurt() {
  setBool("idle", false);
  setBool("muerte", true);
  const glm::vec3 at = transform().position();
  if (expansiva) Instantiate(*expansiva, {at.x, at.y, kWaveZ}, kIdentity);
  if (escudoEnergia) Instantiate(*escudoEnergia, at + glm::vec3(0, 0, 1), kIdentity);
  dividirBolas();
}

void Jefe_Bomba::die() {
  // Without a referee the balls are left moving; the rest of the death still runs.
  if (gameLogic) gameLogic->stopSceneObjects(GameObject::FindGameObjectsWithTag("Pelota"));
  const glm::vec3 at = transform().position();
  if (muerte) Instantiate(*muerte, {at.x, at.y + kDeathRise, kDeathZ}, kIdentity);
  Destroy(&gameObject());
  if (Puntuacion::lifebar) Destroy(Puntuacion::lifebar.get());
  unlockNextStage();
  RandomGenerator::setStatus(false);
}

void Jefe_Bomba::unlockNextStage() {
  // Progress only ever goes up: beating this boss again leaves later stages unlocked.
  if (Prefs::GetInt("Level", 0) <= UNLOCKED_LEVEL - 1) Prefs::SetInt("Level", UNLOCKED_LEVEL);
}

void Jefe_Bomba::dividirBolas() {
  for (GameObject* ball : GameObject::FindGameObjectsWithTag("Pelota")) {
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
  const glm::vec3 at = ball.transform().position();
  const glm::vec3 scale = ball.transform().localScale();
  if (Explosion) {
    GameObject* effect = Instantiate(*Explosion, at + glm::vec3(0, kEffectRise, 0), kIdentity);
    effect->transform().setLocalScale({scale.x - kBurstShrink, scale.y - kBurstShrink, 1});
  }
  for (float push : kChildPush) {
    GameObject* copy = Instantiate(ball, at, kIdentity);
    auto* child = copy->GetComponent<minion>();
    child->setTamaño(child->tamaño * DISMINUCION_TAMAÑO);
    if (auto* body = copy->GetComponent<Rigidbody2D>()) body->setVelocity({2 * push, kChildRise});
    child->setAltura(child->altura_salto + kChildBounceDrop);
  }
  Destroy(&ball);
}

ZAPT_CLASS_WIDE(Jefe_Bomba::puntuacion);
ZAPT_COMPONENT_EXTENDS(Jefe_Bomba, Enemy, FIELD(invulnerable), FIELD(Explosion), FIELD(expansiva),
                       FIELD(muerte), FIELD(escudoEnergia), FIELD(sonidoExplosion),
                       FIELD(tiempoInvulnerable));
