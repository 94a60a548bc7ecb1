#include "game/player/AutoPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/player/Controller.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

namespace {
constexpr const char* kBallTag = "Pelota";
constexpr float kNoContact = std::numeric_limits<float>::max();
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

// Balls already on their way out are no longer in play.
void AutoPlayer::Update() {
  if (!controller) return;
  std::vector<Seen> balls;
  for (const GameObject* ball : GameObject::FindGameObjectsWithTag(kBallTag)) {
    if (!ball->destroying()) balls.push_back(see(*ball));
  }
  hold(choose(balls));
  if (inLineOfFire(balls)) controller->Shoot();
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
  if (const auto* circle = object.GetComponent<CircleCollider2D>())
    return glm::vec2(circle->radius()) * scale;
  if (const auto* box = object.GetComponent<BoxCollider2D>()) return box->size() * 0.5f * scale;
  return scale * 0.5f;
}

AutoPlayer::Move AutoPlayer::choose(const std::vector<Seen>& balls) const {
  Move best = Move::None;
  float latest = -1;
  for (const Plan& plan : plans(balls)) {
    const float contact = firstContact(plan, balls);
    if (contact == kNoContact) return plan.move;
    if (contact > latest) {
      latest = contact;
      best = plan.move;
    }
  }
  return best;
}

std::vector<AutoPlayer::Plan> AutoPlayer::plans(const std::vector<Seen>& balls) const {
  const float x = transform().position().x;
  std::vector<Plan> found;
  const auto nearest = std::min_element(balls.begin(), balls.end(), [x](const Seen& a, const Seen& b) {
    return std::fabs(a.position.x - x) < std::fabs(b.position.x - x);
  });
  if (nearest != balls.end()) found.push_back(walkUnder(balls, static_cast<int>(nearest - balls.begin())));
  found.push_back({Move::None, x});
  Plan right = walkTo(x + DODGE_DISTANCE), left = walkTo(x - DODGE_DISTANCE);
  const bool moreRoomRight = !player || player->clampedDerecha - x > x - player->clampedIzquierda;
  found.push_back(moreRoomRight ? right : left);
  found.push_back(moreRoomRight ? left : right);
  return found;
}

AutoPlayer::Plan AutoPlayer::walkTo(float x) const {
  const float from = transform().position().x;
  if (player) x = std::clamp(x, player->clampedIzquierda + CORNER_ROOM, player->clampedDerecha - CORNER_ROOM);
  if (std::fabs(x - from) <= UNDER_TOLERANCE) return {Move::None, from};
  return {x > from ? Move::Right : Move::Left, x};
}

AutoPlayer::Plan AutoPlayer::walkUnder(const std::vector<Seen>& balls, int target) const {
  const Seen& ball = balls[static_cast<size_t>(target)];
  Plan plan = walkTo(ball.position.x - AIM_OFFSET);
  const float speed = walkingSpeed();
  const float x = transform().position().x;
  const float t = plan.move == Move::None ? 0 : (speed > 0 ? std::fabs(plan.stopX - x) / speed : LOOKAHEAD);
  const float ballBottom =
      ball.position.y + ball.velocity.y * t + 0.5f * ball.gravity.y * t * t - ball.half.y;
  const float heroTop = transform().position().y + halfSize(gameObject()).y;
  if (ballBottom > heroTop + SAFETY_MARGIN) {
    plan.target = target;
    plan.targetGoneAt = t + SHOT_TIME;
  }
  return plan;
}

// Follows each ball's flight (walls and bounces aside) against the hero's box as the plan moves it.
float AutoPlayer::firstContact(const Plan& plan, const std::vector<Seen>& balls) const {
  const glm::vec2 heroHalf = halfSize(gameObject());
  const float heroY = transform().position().y;
  for (float t = 0; t <= LOOKAHEAD; t += LOOKAHEAD_STEP) {
    const float heroX = heroXAt(plan, t);
    for (size_t i = 0; i < balls.size(); ++i) {
      if (static_cast<int>(i) == plan.target && t > plan.targetGoneAt) continue;
      const Seen& ball = balls[i];
      const glm::vec2 at = ball.position + ball.velocity * t + 0.5f * ball.gravity * t * t;
      const glm::vec2 reach = heroHalf + ball.half + SAFETY_MARGIN;
      if (std::fabs(at.x - heroX) < reach.x && std::fabs(at.y - heroY) < reach.y) return t;
    }
  }
  return kNoContact;
}

float AutoPlayer::heroXAt(const Plan& plan, float t) const {
  const float x = transform().position().x;
  const float travelled = walkingSpeed() * t;
  if (plan.move == Move::None) return x;
  return plan.move == Move::Right ? std::min(x + travelled, plan.stopX) : std::max(x - travelled, plan.stopX);
}

// The hero steps once a frame.
float AutoPlayer::walkingSpeed() const {
  const double frame = Time::deltaTime();
  if (!player || !player->getCanMove() || frame <= 0) return 0;
  return static_cast<float>(player->speed / frame);
}

bool AutoPlayer::inLineOfFire(const std::vector<Seen>& balls) const {
  const glm::vec2 hero(transform().position());
  const float aim = hero.x + AIM_OFFSET;
  return std::any_of(balls.begin(), balls.end(), [&](const Seen& ball) {
    return ball.position.y > hero.y && std::fabs(ball.position.x - aim) < ball.half.x + AIM_MARGIN;
  });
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
