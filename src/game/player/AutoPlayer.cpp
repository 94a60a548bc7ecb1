#include "game/player/AutoPlayer.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/player/Controller.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

namespace {
constexpr const char* kBallTag = "Pelota";

// Balls already on their way out are no longer in play.
std::vector<GameObject*> balls() {
  std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag(kBallTag);
  std::erase_if(found, [](const GameObject* ball) { return ball->destroying(); });
  return found;
}
}  // namespace

void AutoPlayer::attachToHero() {
  GameObject* hero = GameObject::FindWithTag("Player");
  if (hero && hero->GetComponent<Controller>() && !hero->GetComponent<AutoPlayer>()) {
    hero->AddComponent<AutoPlayer>();
  }
}

void AutoPlayer::Start() {
  controller = GetComponent<Controller>();
  player = GetComponent<Player>();
}

void AutoPlayer::Update() {
  if (!controller) return;
  if (const std::optional<float> ballX = threat()) {
    hold(fleeFrom(*ballX));
  } else {
    hold(towardsNearest());
  }
  if (ballAbove()) controller->Shoot();
}

AutoPlayer::Seen AutoPlayer::see(const GameObject& ball) {
  Seen seen{glm::vec2(ball.transform().position()), glm::vec2(0), halfSize(ball), glm::vec2(0)};
  if (const auto* body = ball.GetComponent<Rigidbody2D>()) {
    seen.velocity = body->velocity();
    seen.gravity = Physics2D::gravity() * body->gravityScale();
  }
  return seen;
}

glm::vec2 AutoPlayer::halfSize(const GameObject& object) {
  const glm::vec2 scale = glm::abs(glm::vec2(object.transform().lossyScale()));
  if (const auto* circle = object.GetComponent<CircleCollider2D>()) return glm::vec2(circle->radius()) * scale;
  if (const auto* box = object.GetComponent<BoxCollider2D>()) return box->size() * 0.5f * scale;
  return scale * 0.5f;
}

std::optional<float> AutoPlayer::threat() const {
  for (const GameObject* ball : balls()) {
    if (reaches(see(*ball))) return ball->transform().position().x;
  }
  return std::nullopt;
}

// Follows the ball's flight (walls and bounces aside) and checks it against the hero's box.
bool AutoPlayer::reaches(const Seen& ball) const {
  const glm::vec2 hero(transform().position());
  const glm::vec2 reach = halfSize(gameObject()) + ball.half + SAFETY_MARGIN;
  for (float t = 0; t <= LOOKAHEAD; t += LOOKAHEAD_STEP) {
    const glm::vec2 at = ball.position + ball.velocity * t + 0.5f * ball.gravity * t * t;
    if (std::fabs(at.x - hero.x) < reach.x && std::fabs(at.y - hero.y) < reach.y) return true;
  }
  return false;
}

AutoPlayer::Move AutoPlayer::fleeFrom(float ballX) const {
  const float x = transform().position().x;
  const bool ballOnRight = ballX > x;
  if (!player) return ballOnRight ? Move::Left : Move::Right;
  if (ballOnRight && x - player->clampedIzquierda < EDGE_ROOM) return Move::Right;
  if (!ballOnRight && player->clampedDerecha - x < EDGE_ROOM) return Move::Left;
  return ballOnRight ? Move::Left : Move::Right;
}

AutoPlayer::Move AutoPlayer::towardsNearest() const {
  const float x = transform().position().x;
  float nearest = std::numeric_limits<float>::max();
  for (const GameObject* ball : balls()) {
    const float dx = ball->transform().position().x - x;
    if (std::fabs(dx) < std::fabs(nearest)) nearest = dx;
  }
  if (nearest == std::numeric_limits<float>::max() || std::fabs(nearest) <= UNDER_TOLERANCE) return Move::None;
  return nearest > 0 ? Move::Right : Move::Left;
}

bool AutoPlayer::ballAbove() const {
  const glm::vec2 hero(transform().position());
  for (const GameObject* ball : balls()) {
    const Seen seen = see(*ball);
    if (seen.position.y > hero.y && std::fabs(seen.position.x - hero.x) < seen.half.x + AIM_MARGIN) return true;
  }
  return false;
}

// Presses and lets go of the on-screen arrows; right wins over left in the controls, so the other
// arrow is always let go first.
void AutoPlayer::hold(Move move) {
  if (move != Move::Right) controller->releaseRight();
  if (move != Move::Left) controller->releaseLeft();
  if (move == Move::Right) controller->pushRight();
  if (move == Move::Left) controller->pushLeft();
}

ZAPT_COMPONENT(AutoPlayer);
