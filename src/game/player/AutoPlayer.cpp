#include "game/player/AutoPlayer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/balls/Pelota.hpp"
#include "game/bosses/Enemy.hpp"
#include "game/player/Controller.hpp"
#include "game/player/Player.hpp"
#include "game/weapons/bala.hpp"

using namespace zapt;

namespace {
constexpr const char* kBossTag = "Jefe";
// Everything that costs the hero a life on touch.
constexpr std::array<const char*, 3> kHarmfulTags{"Pelota", kBossTag, "rayo"};
constexpr const char* kWallTag = "Pared";
constexpr const char* kItemTag = "Item";
constexpr float kFar = 1000;
// Each lookahead step is followed in two halves, near enough to the physics' own step to catch
// a bounce before the ball sinks through the floor.
constexpr int kSubsteps = 2;
// Staying clear outweighs everything else: a tenth of a second more room is worth the boss shot.
constexpr float kClearWeight = 80;
constexpr float kTravelWeight = 3;
constexpr float kShotWeight = 3;
constexpr float kBossShotValue = 8;
constexpr float kAimWeight = 0.5f;
constexpr float kPickUpValue = 5;
constexpr float kPickUpReach = 1.5f;
constexpr float kCornerWeight = 8;
// A faint pull to the middle, where he has room both ways, settles ties.
constexpr float kMiddlePull = 0.02f;
// The normal shot's box, so a ball grazed by its edge still counts as met.
constexpr glm::vec2 kShotHalf{0.2f, 0.9f};
// A ceiling gives a ball that was rising slowly at least this much speed down.
constexpr float kCeilingPush = 1;
// The ways on from a place: staying, or a short or a long walk either way.
constexpr std::array<float, 5> kWaysOn{0, -4, 4, -8, 8};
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
  const std::vector<Seen> balls = seeBalls();
  const Arena box = arena();
  std::vector<Track> tracks;
  tracks.reserve(balls.size());
  for (const Seen& ball : balls) tracks.push_back(follow(ball, box));
  walkTo(bestPlace(balls, tracks));
  const float x = transform().position().x;
  for (size_t i = 0; i < balls.size(); ++i) {
    if (shotMeets(x, 0, balls[i], tracks[i]) > 0) {
      controller->Shoot();
      break;
    }
  }
}

// Balls already on their way out are no longer in play.
std::vector<AutoPlayer::Seen> AutoPlayer::seeBalls() {
  std::vector<Seen> balls;
  for (const char* tag : kHarmfulTags) {
    for (const GameObject* ball : GameObject::FindGameObjectsWithTag(tag)) {
      if (!ball->destroying()) balls.push_back(see(*ball));
    }
  }
  return balls;
}

AutoPlayer::Seen AutoPlayer::see(const GameObject& ball) {
  const glm::vec2 half = halfSize(ball);
  // Small balls burst instead of splitting, so they are worth more than big ones; the boss is
  // worth most, his death clears every ball and ends the stage.
  const float shotValue = ball.CompareTag(kBossTag) ? kBossShotValue : std::max(1.0f, kShotWeight - half.x);
  Seen seen{
      glm::vec2(ball.transform().position()), glm::vec2(0), half, glm::vec2(0), false, 0, false, shotValue};
  if (const auto* pelota = ball.GetComponent<Pelota>())
    seen.bursts = pelota->Tamaño() <= Pelota::TAMAÑO_MINIMO;
  if (const auto* body = ball.GetComponent<Rigidbody2D>()) {
    seen.velocity = body->velocity();
    // Only the physics' own bodies fall and bounce; a kinematic one goes where it is sent, and a
    // ball held by the time stop stays put until it is let go.
    const bool held = body->isFrozen(RigidbodyConstraints2D::FreezePositionY);
    if (body->bodyType() == RigidbodyType2D::Dynamic && !held) {
      seen.gravity = Physics2D::gravity() * body->gravityScale();
      seen.bounces = true;
      seen.floorLaunch = floorLaunch(ball, seen.velocity, body->gravityScale());
    }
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

// Balls and bosses leave every floor at the speed of their own fixed height; anything else is
// taken to bounce back as fast as it came.
float AutoPlayer::floorLaunch(const GameObject& ball, glm::vec2 velocity, float gravityScale) {
  if (const auto* pelota = ball.GetComponent<Pelota>())
    return Pelota::bounceSpeed(pelota->altura(), gravityScale);
  if (const auto* enemy = ball.GetComponent<Enemy>())
    return Enemy::launchSpeed(enemy->altura_salto, gravityScale);
  return std::fabs(velocity.y);
}

// The walls are read from the level, as their inner faces; the floor is where the hero stands.
AutoPlayer::Arena AutoPlayer::arena() const {
  const glm::vec2 hero(transform().position());
  const glm::vec2 heroHalf = halfSize(gameObject());
  Arena box{hero.y - heroHalf.y, kFar, -kFar, kFar};
  for (const GameObject* wall : GameObject::FindGameObjectsWithTag(kWallTag)) {
    const auto* collider = wall->GetComponent<BoxCollider2D>();
    if (!collider) continue;
    const glm::vec2 scale(wall->transform().lossyScale());
    const glm::vec2 centre = glm::vec2(wall->transform().position()) + collider->offset() * scale;
    const glm::vec2 half = halfSize(*wall);
    if (half.x > half.y) {
      if (centre.y > hero.y) box.ceiling = std::min(box.ceiling, centre.y - half.y);
    } else if (centre.x < hero.x) {
      box.left = std::max(box.left, centre.x + half.x);
    } else {
      box.right = std::min(box.right, centre.x - half.x);
    }
  }
  return box;
}

// The bounces follow the balls' own rules: a floor sends a ball up at its fixed launch speed, a
// ceiling pushes it down, the walls turn it back as fast as it came.
AutoPlayer::Track AutoPlayer::follow(const Seen& ball, const Arena& box) {
  Track track;
  glm::vec2 at = ball.position, v = ball.velocity;
  const float dt = LOOKAHEAD_STEP / kSubsteps;
  for (float t = 0; t <= LOOKAHEAD; t += LOOKAHEAD_STEP) {
    track.push_back(at);
    for (int i = 0; i < kSubsteps; ++i) {
      v += ball.gravity * dt;
      at += v * dt;
      if (!ball.bounces) continue;
      if (at.y - ball.half.y < box.floor && v.y < 0) v.y = ball.floorLaunch;
      if (at.y + ball.half.y > box.ceiling && v.y > 0) v.y = -std::max(v.y, kCeilingPush);
      if ((at.x - ball.half.x < box.left && v.x < 0) || (at.x + ball.half.x > box.right && v.x > 0))
        v.x = -v.x;
    }
  }
  return track;
}

float AutoPlayer::bestPlace(const std::vector<Seen>& balls, const std::vector<Track>& tracks) const {
  float best = transform().position().x, bestWorth = worth(best, balls, tracks);
  for (const float place : places(balls)) {
    const float w = worth(place, balls, tracks);
    if (w > bestWorth) {
      best = place;
      bestWorth = w;
    }
  }
  return best;
}

// An even spread along the floor, and right under each ball.
std::vector<float> AutoPlayer::places(const std::vector<Seen>& balls) const {
  std::vector<float> found;
  if (!player) return found;
  for (float place = player->clampedIzquierda; place <= player->clampedDerecha; place += PLACE_SPACING) {
    found.push_back(place);
  }
  for (const Seen& ball : balls) {
    found.push_back(
        std::clamp(ball.position.x - AIM_OFFSET, player->clampedIzquierda, player->clampedDerecha));
  }
  return found;
}

float AutoPlayer::worth(float place, const std::vector<Seen>& balls, const std::vector<Track>& tracks) const {
  const float middle = player ? (player->clampedIzquierda + player->clampedDerecha) / 2 : 0;
  const Shot shot = shotOnArrival(place, balls, tracks);
  return kClearWeight * clearance(place, shot, balls, tracks) + shot.value + pickUpValue(place) -
         kTravelWeight * arrivalTime(place) - cornerPenalty(place) - kMiddlePull * std::fabs(place - middle);
}

// A place is as good as the best way on from it: one where balls close in from both sides keeps
// the hero clear only until they meet. Room kept with and without the margin both count: once a
// ball is inside the margin, the bare contact still tells the ways out apart.
float AutoPlayer::clearance(float place, const Shot& shot, const std::vector<Seen>& balls,
                            const std::vector<Track>& tracks) const {
  const float moveOn = std::max(arrivalTime(place), MOVE_ON_AFTER);
  float best = 0;
  for (const float step : kWaysOn) {
    float then = place + step;
    if (player) then = std::clamp(then, player->clampedIzquierda, player->clampedDerecha);
    const Route route{place, then, moveOn};
    best = std::max(
        best, clearFor(route, SAFETY_MARGIN, shot, balls, tracks) + clearFor(route, 0, shot, balls, tracks));
  }
  return best;
}

// The present is the same for every place, so the look starts a step ahead.
float AutoPlayer::clearFor(const Route& route, float margin, const Shot& shot, const std::vector<Seen>& balls,
                           const std::vector<Track>& tracks) const {
  const glm::vec2 heroHalf = halfSize(gameObject());
  const float heroY = transform().position().y;
  for (size_t step = 1; static_cast<float>(step) * LOOKAHEAD_STEP <= LOOKAHEAD; ++step) {
    const float t = static_cast<float>(step) * LOOKAHEAD_STEP;
    const float heroX = heroXAt(route, t);
    for (size_t i = 0; i < balls.size(); ++i) {
      if (step >= tracks[i].size()) continue;
      if (static_cast<int>(i) == shot.ball && balls[i].bursts && step > shot.step) continue;
      const glm::vec2 reach = heroHalf + balls[i].half + margin;
      const glm::vec2 at = tracks[i][step];
      if (std::fabs(at.x - heroX) < reach.x && std::fabs(at.y - heroY) < reach.y) return t;
    }
  }
  return LOOKAHEAD;
}

AutoPlayer::Shot AutoPlayer::shotOnArrival(float place, const std::vector<Seen>& balls,
                                           const std::vector<Track>& tracks) const {
  const auto arrival = static_cast<size_t>(std::ceil(arrivalTime(place) / LOOKAHEAD_STEP));
  Shot best;
  for (size_t i = 0; i < balls.size(); ++i) {
    const size_t met = shotMeets(place, arrival, balls[i], tracks[i]);
    if (met == 0) continue;
    // A shot at a ball's edge is lost to the least error in its flight, so it counts for less.
    const float miss = std::fabs(tracks[i][met].x - (place + AIM_OFFSET));
    const float value = balls[i].shotValue - kAimWeight * miss;
    if (value > best.value) best = {static_cast<int>(i), met, value};
  }
  return best;
}

// Follows a shot fired at step `fromStep` straight up from beside the hero.
size_t AutoPlayer::shotMeets(float heroX, size_t fromStep, const Seen& ball, const Track& track) const {
  const double frame = Time::deltaTime();
  if (frame <= 0) return 0;
  const float shotSpeed = static_cast<float>(bala::kFlightSpeed / frame);
  const glm::vec2 from(heroX + AIM_OFFSET, transform().position().y);
  const glm::vec2 reach = ball.half + kShotHalf;
  for (size_t step = fromStep; step < track.size(); ++step) {
    const float flown = shotSpeed * static_cast<float>(step - fromStep) * LOOKAHEAD_STEP;
    const glm::vec2 at = track[step];
    if (std::fabs(at.x - from.x) < reach.x && std::fabs(at.y - (from.y + flown)) < reach.y)
      return std::max<size_t>(step, 1);
    if (from.y + flown > at.y + reach.y) return 0;
  }
  return 0;
}

// Pick-ups that have come down near the floor are worth the walk.
float AutoPlayer::pickUpValue(float place) const {
  const float heroY = transform().position().y;
  for (const GameObject* item : GameObject::FindGameObjectsWithTag(kItemTag)) {
    const glm::vec2 at(item->transform().position());
    if (std::fabs(at.x - place) < kPickUpReach && at.y < heroY + halfSize(gameObject()).y)
      return kPickUpValue;
  }
  return 0;
}

float AutoPlayer::cornerPenalty(float place) const {
  if (!player) return 0;
  const float room = std::min(place - player->clampedIzquierda, player->clampedDerecha - place);
  return room < CORNER_ROOM ? kCornerWeight * (CORNER_ROOM - room) / CORNER_ROOM : 0;
}

float AutoPlayer::heroXAt(const Route& route, float t) const {
  const float lock = lockLeft(), speed = walkingSpeed();
  const float first =
      walked(transform().position().x, route.place, speed * std::max(0.0f, std::min(t, route.moveOn) - lock));
  return walked(first, route.then, speed * std::max(0.0f, t - std::max(route.moveOn, lock)));
}

float AutoPlayer::walked(float from, float to, float distance) {
  return to > from ? std::min(from + distance, to) : std::max(from - distance, to);
}

float AutoPlayer::arrivalTime(float place) const {
  const float speed = walkingSpeed();
  const float distance = std::fabs(place - transform().position().x);
  if (distance <= UNDER_TOLERANCE) return 0;
  return speed > 0 ? lockLeft() + distance / speed : kFar;
}

float AutoPlayer::lockLeft() const {
  if (!player) return 0;
  const double left = player->getLastHit() + Player::MOVE_LOCK - Time::time();
  return static_cast<float>(std::max(0.0, left));
}

// The hero steps once a frame.
float AutoPlayer::walkingSpeed() const {
  const double frame = Time::deltaTime();
  if (!player || frame <= 0) return 0;
  return static_cast<float>(player->speed / frame);
}

void AutoPlayer::walkTo(float place) {
  const float x = transform().position().x;
  if (std::fabs(place - x) <= UNDER_TOLERANCE) {
    hold(Move::None);
  } else {
    hold(place > x ? Move::Right : Move::Left);
  }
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
