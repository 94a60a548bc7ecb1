#include "game/balls/Pelota.hpp"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Random.hpp"
#include "game/balls/BallFace.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/presentation/Debris.hpp"
#include "game/presentation/Sfx.hpp"
#include "game/score/ComboManager.hpp"

using namespace zapt;

namespace {
constexpr float CHILD_BOUNCE_DROP = 3;
constexpr float CHILD_OFFSET = 1;
constexpr float EXPLOSION_RISE = 1;
constexpr int DROP_ODDS = 50;  // a roll of 1 in [1, 50)
const std::array<const char*, 6> DROPS{"PowerUp_Tres_Disparos", "PowerUp_Vida",  "PowerUp_Escopeta",
                                       "PowerUp_metralleta",    "PowerUp_Helix", "PowerUp_Tiempo"};
const glm::quat IDENTITY(1, 0, 0, 0);
}  // namespace

void Pelota::setTamaño(float nuevo) {
  tamaño = nuevo;
  const glm::vec3 scale = transform().localScale();
  transform().setLocalScale({nuevo, nuevo, scale.z});
}

Sequence Pelota::cargarRetardo() { co_await WaitForSeconds(6); }

float Pelota::bounceSpeed(float altura, float gravityScale) {
  const float squared = altura * 2 * Physics2D::gravity().y * gravityScale;
  // A height of 0 gives a hop of 1; so does a height the gravity cannot carry the ball to (a
  // sixth generation of children, or gravity pointing up), instead of a speed that is not a number.
  if (!(squared > 0)) return 1;
  return std::sqrt(squared);
}

void Pelota::Start() {
  tamaño = transform().localScale().x;
  if (movimientoPelota) movimientoPelota->SetBool("idle", true);
}

void Pelota::Update() { BallFace::follow(transform().position().y, choque, movimientoPelota.get()); }

void Pelota::FixedUpdate() {
  if (auto* body = GetComponent<Rigidbody2D>()) Vel_in = body->velocity();
}

void Pelota::OnCollisionEnter2D(const Collision2D& collision) {
  Log::Write("OnCollisionEnter2D");
  Log::Write(collision.gameObject().tag());
  auto* body = GetComponent<Rigidbody2D>();
  if (!body) return;
  if (collision.contactCount() > 0)
    bounceVertically(*body, collision.GetContact(0).normal, Vel_in, altura_salto);
  Vel_in = body->velocity();
}

void Pelota::bounceVertically(Rigidbody2D& body, glm::vec2 normal, glm::vec2 stored, float altura) {
  const float vx = body.velocity().x;
  if (normal.y < 0) {
    const float down = std::abs(stored.y) < 1 ? 1.0f : std::abs(stored.y);
    body.setVelocity({vx, -down});
  } else if (normal.y > 0) {
    body.setVelocity({vx, bounceSpeed(altura, body.gravityScale())});
  }
}

void Pelota::OnTriggerEnter2D(Collider2D& other) {
  GameObject& shot = other.gameObject();
  Log::Write("OnTriggerEnter2D");
  Log::Write(shot.tag());
  // A ball already split in this step (two shots, or shotgun pellets, at once) splits only once.
  if (!BallFace::isShot(shot) || gameObject().destroying()) return;
  if (shot.CompareTag(tags::HELIX)) Destroy(&shot);
  ComboManager::checkCombos();
  if (tamaño > TAMAÑO_MINIMO) {
    split();
  } else {
    Sfx::play(POP_SMALL_SOUND);
  }
  Debris::burst(transform().position(), tamaño, debrisColour());
  dropPowerUp();
  Destroy(&gameObject());
}

void Pelota::split() const {
  const glm::vec3 at = transform().position();
  if (Explosion) {
    GameObject* effect = Instantiate(*Explosion, at + glm::vec3(0, EXPLOSION_RISE, 0), IDENTITY);
    effect->transform().setLocalScale({tamaño + 1, tamaño + 1, 1});
  }
  // The right-hand child flies left and the left-hand one right: they cross as they part.
  spawnChild(CHILD_OFFSET, -VELOCIDAD_INICIAL);
  spawnChild(-CHILD_OFFSET, VELOCIDAD_INICIAL);
}

// The chips take the colour of the ball's own explosion.
Color Pelota::debrisColour() const {
  const auto* flash = Explosion ? Explosion->GetComponent<SpriteRenderer>() : nullptr;
  return flash ? flash->color : Color::white();
}

void Pelota::spawnChild(float dx, float vx) const {
  GameObject* child = Instantiate(gameObject(), transform().position() + glm::vec3(dx, 0, 0), IDENTITY);
  auto* ball = child->GetComponent<Pelota>();
  ball->setTamaño(tamaño * DISMINUCION_TAMAÑO);
  ball->altura_salto = altura_salto + CHILD_BOUNCE_DROP;
  if (auto* body = child->GetComponent<Rigidbody2D>()) body->setVelocity({vx, VELOCIDAD_INICIAL});
}

void Pelota::dropPowerUp() const {
  if (Random::Range(1, DROP_ODDS) != 1) return;
  const int draw = Random::Range(1, static_cast<int>(DROPS.size()) + 1);
  // The pick-up templates are content; a missing one simply drops nothing.
  if (GameObject* drop = Resources::Load<GameObject>(DROPS[static_cast<size_t>(draw - 1)])) {
    Instantiate(*drop, transform().position(), IDENTITY);
  }
}

ZAPT_CLASS_WIDE(Pelota::Vel_in);
ZAPT_COMPONENT(Pelota, FIELD(tamaño), FIELD(movimientoPelota), FIELD(Explosion), SHOWN(altura_salto, altura));
