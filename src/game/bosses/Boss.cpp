#include "game/bosses/Boss.hpp"

#include <algorithm>

#include "engine/core/ClassWide.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/bosses/Glide.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/presentation/RisingPoints.hpp"
#include "game/presentation/ScreenShake.hpp"
#include "game/score/Puntuacion.hpp"

using namespace zapt;

bool Boss::isHarmedBy(const GameObject& shot) const {
  return std::ranges::any_of(rules_.harmedBy, [&](const std::string& tag) { return shot.CompareTag(tag); });
}

void Boss::clearBalls() {
  for (GameObject* ball : GameObject::FindGameObjectsWithTag("Pelota")) Destroy(ball);
}

void Boss::takeOwnParts() {
  // The animator may sit on a child that carries the picture at its own scale.
  movimientoPelota = gameObject().GetComponentInChildren<Animator>();
  audioSource = GetComponent<AudioSource>();
  // Without the referee the boss still fights; only the freezing of the balls at its death is lost.
  if (GameObject* startEnd = GameObject::Find(GameLogic::OBJECT_NAME))
    gameLogic = startEnd->GetComponent<GameLogic>();
}

void Boss::showLifeBar() {
  life = rules_.life;
  fillLifeBar = 1;
  // A scene without a life bar fights on without one.
  if (!Puntuacion::lifebar) return;
  Puntuacion::lifebar->SetActive(true);
  puntuacion = Puntuacion::lifebar->GetComponent<Text>();
  if (!puntuacion) return;
  puntuacion->text = std::to_string(life);
  puntuacion->color = rules_.labelColour;
}

void Boss::setBool(const char* parameter, bool value) {
  if (movimientoPelota) movimientoPelota->SetBool(parameter, value);
}

bool Boss::bounceOffHero(const GameObject& touched) {
  if (!touched.CompareTag(tags::PLAYER)) return false;
  altura_salto = HERO_TOUCH_HEIGHT;
  setBool("asesino", true);
  return true;
}

void Boss::followBands(float y, float killerBelow, float calmAbove, bool& choque) {
  if (y < killerBelow && choque) {
    choque = false;
    setBool("asesino", true);
    setBool("idle", false);
  }
  if (y > calmAbove && !choque) {
    choque = true;
    setBool("asesino", false);
    setBool("idle", true);
  }
}

void Boss::countHit() {
  life -= 1;
  if (puntuacion) puntuacion->text = std::to_string(life);
  fillLifeBar -= rules_.fillPerHit;
  Puntuacion::add_puntos(rules_.pointsPerHit);
  showImpact();
  if (!Puntuacion::lifebar) return;
  if (auto* fill = Puntuacion::lifebar->GetComponentInChildren<Image>()) fill->setFillAmount(fillLifeBar);
}

// Drawn only: the shake moves the picture, the points label is a picture of the points just added.
void Boss::showImpact() const {
  ScreenShake::kick(life > 0 ? ScreenShake::HIT : ScreenShake::DEATH);
  RisingPoints::show(rules_.pointsPerHit, transform().position() + POINTS_RISE_FROM);
}

void Boss::countInvulnerability(double& timer) {
  if (!invulnerable) return;
  timer += Time::deltaTime();
  if (GameTime::after(timer, tiempoInvulnerable)) {
    invulnerable = false;
    timer = 0;
  }
}

void Boss::endFight() {
  freezeBalls();
  stopSpawner();
  removeLifeBar();
  unlockLevel();
}

void Boss::freezeBalls() {
  // Without a referee the balls are left moving; the rest of the death still runs.
  if (gameLogic) gameLogic->stopSceneObjects(GameObject::FindGameObjectsWithTag("Pelota"));
}

void Boss::stopSpawner() { RandomGenerator::setStatus(false); }

void Boss::removeLifeBar() {
  if (Puntuacion::lifebar) Destroy(Puntuacion::lifebar.get());
}

void Boss::unlockLevel() const {
  // Progress only ever goes up: beating a boss again leaves later stages unlocked.
  if (Prefs::GetInt("Level", 0) < rules_.unlocksLevel) Prefs::SetInt("Level", rules_.unlocksLevel);
}

void Boss::removeBody() {
  // Removing what is already gone does nothing.
  if (auto* circle = GetComponent<CircleCollider2D>(); circle && !circle->destroying()) Destroy(circle);
  if (auto* body = GetComponent<Rigidbody2D>(); body && !body->destroying()) Destroy(body);
}

bool Boss::glideTowards(glm::vec2 point, float step, float& oldX, float& oldY) {
  const glm::vec3 at = transform().position();
  oldX = at.x;
  oldY = at.y;
  const glm::vec2 to = Glide::towards({at.x, at.y}, point, step);
  transform().setPosition({to, at.z});
  return Glide::stoodStill({oldX, oldY}, to, step);
}

Rigidbody2D& Boss::restoreBody(PhysicsMaterial2D material, glm::vec2 offset, float radius) {
  auto& body = gameObject().AddComponent<Rigidbody2D>();
  auto& circle = gameObject().AddComponent<CircleCollider2D>();
  circle.setSharedMaterial(material);
  circle.setOffset(offset);
  circle.setRadius(radius);
  return body;
}

ZAPT_CLASS_WIDE(Boss::puntuacion);
