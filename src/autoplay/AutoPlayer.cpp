#include "autoplay/AutoPlayer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "autoplay/RayWatch.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/balls/DisparoEnemigo.hpp"
#include "game/balls/Pelota.hpp"
#include "game/balls/PelotaBombilla.hpp"
#include "game/balls/PelotaDispara.hpp"
#include "game/bosses/Boss.hpp"
#include "game/bosses/Catapulta.hpp"
#include "game/bosses/Enemy.hpp"
#include "game/bosses/JefeAsedio.hpp"
#include "game/bosses/fireball.hpp"
#include "game/bosses/pinchos.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/player/Controller.hpp"
#include "game/player/Player.hpp"
#include "game/weapons/bala.hpp"

using namespace zapt;

namespace {
// Everything that costs the hero a life on touch.
// As views, so a tag of another length is told apart without reading it.
constexpr std::array<std::string_view, 3> HARMFUL_TAGS{tags::PELOTA, tags::JEFE, tags::RAYO};
constexpr std::string_view WALL_TAG = tags::PARED, ITEM_TAG = tags::ITEM;
constexpr size_t BOSSES = 1;
static_assert(HARMFUL_TAGS[BOSSES] == tags::JEFE);
constexpr float FAR = 1000;
// No touch, where a touch is told by its lookahead step: every step of the look must fit below it.
constexpr std::uint8_t UNTOUCHED = UINT8_MAX;
static_assert(AutoPlayer::LOOKAHEAD / AutoPlayer::LOOKAHEAD_STEP < UNTOUCHED);
// Places closer than this are one: the bounds cut the hero's last step short.
constexpr float SAME_PLACE = 1e-3f;
// Each lookahead step is followed in two halves, near enough to the physics' own step to catch
// a bounce before the ball sinks through the floor.
constexpr int SUBSTEPS = 2;
// Staying clear outweighs everything else: a tenth of a second more room is worth the boss shot.
constexpr float CLEAR_WEIGHT = 80;
constexpr float TRAVEL_WEIGHT = 3;
constexpr float SHOT_WEIGHT = 3;
constexpr float BURST_SHOT_VALUE = 6;
constexpr float BOSS_SHOT_VALUE = 8;
constexpr float AIM_WEIGHT = 0.5f;
constexpr float PICK_UP_VALUE = 5;
constexpr float PICK_UP_REACH = 1.5f;
constexpr float CORNER_WEIGHT = 8;
// A faint pull to the middle, where he has room both ways, settles ties.
constexpr float MIDDLE_PULL = 0.02f;
// The normal shot's box, so a ball grazed by its edge still counts as met.
constexpr glm::vec2 SHOT_HALF{0.2f, 0.9f};
// A ceiling gives a ball that was rising slowly at least this much speed down.
constexpr float CEILING_PUSH = 1;
// The catapult's throw, as its animation carries the rock.
constexpr const char* THROW_STATE = "lanza";
constexpr const char* ROCK_PATH = "Roca";
constexpr float ROCK_RADIUS = 0.7f;
// More than the rounding of a difference of two places on the floor.
constexpr float ROUNDING = 1e-3f;

// The first of the places for which `beyond` holds, as std::partition_point finds it: `beyond` is
// false up to some place and true from it on. The places are evenly spaced but for the bounds, so a
// guess from the spacing is a place or two off at most.
// From any place to start at, a walk either way finds it; near it, the walk is short.
template <class Beyond>
size_t walkToFirst(const std::vector<float>& places, size_t place, Beyond beyond) {
  const size_t count = places.size();
  while (place > 0 && beyond(places[place - 1])) --place;
  while (place < count && !beyond(places[place])) ++place;
  return place;
}
size_t guessPlace(const std::vector<float>& places, float perUnit, float x) {
  const float guess = (x - places.front()) * perUnit;
  // Through a signed count, which the processor converts to in one step.
  const auto start =
      guess > 0 ? static_cast<std::ptrdiff_t>(std::min(guess, static_cast<float>(places.size()))) : 0;
  return static_cast<size_t>(start);
}
}  // namespace

void AutoPlayer::attachToHero() {
  GameObject* hero = GameObject::FindWithTag(tags::PLAYER);
  if (hero && hero->GetComponent<Controller>() && !hero->GetComponent<AutoPlayer>()) {
    hero->AddComponent<AutoPlayer>();
  }
}

void AutoPlayer::Start() {
  controller = GetComponent<Controller>();
  player = GetComponent<Player>();
  // The first frame is a look.
  sinceLook = reactionTime;
  goal = transform().position().x;
  GameObject* startEnd = GameObject::Find(GameLogic::OBJECT_NAME);
  gameLogic = startEnd ? startEnd->GetComponent<GameLogic>() : nullptr;
}

// Once the level is over the controls take nothing more, so there is nothing left to weigh.
void AutoPlayer::Update() {
  if (!controller || (gameLogic && gameLogic->getIsGameOver())) return;
  const bool fresh = looksNow();
  if (fresh) decide();
  walkTo(goal);
  if (fresh && firing) controller->Shoot();
}

void AutoPlayer::decide() {
  look();
  const View& view = lastLook;
  goal = view.places[bestPlace(view)];
  const float x = transform().position().x;
  firing = rockMeetsBoss();
  for (size_t i = 0; i < view.balls.size() && !firing; ++i) {
    firing = view.balls[i].shotValue > 0 && shotMeets(x, 0, view, i) > 0;
  }
}

void AutoPlayer::look() {
  View& view = lastLook;
  scanScene();
  view.box = arena();
  seeBalls(view.box.floor, view.balls);
  view.tracks.resize(view.balls.size());
  for (size_t i = 0; i < view.balls.size(); ++i) follow(view.balls[i], view.box, view.tracks[i]);
  if (auto sweep = RayWatch::coming(stepCount(), LOOKAHEAD_STEP)) {
    view.balls.push_back({sweep->track.front(), glm::vec2(0), sweep->half, glm::vec2(0), false, 0, 0});
    view.tracks.push_back(std::move(sweep->track));
  }
  findStandingPlaces(view.places);
  const float floorLength = view.places.back() - view.places.front();
  view.placesPerUnit = floorLength > 0 ? static_cast<float>(view.places.size() - 1) / floorLength : 0;
  view.here = nearestPlace(view.places, transform().position().x);
  // The hero steps once a frame, so in a lookahead step he gets that many places on.
  const double frame = Time::deltaTime();
  view.stride = frame > 0 ? static_cast<size_t>(std::lround(LOOKAHEAD_STEP / frame)) : 0;
  view.locked = static_cast<size_t>(std::ceil(lockLeft() / LOOKAHEAD_STEP));
  findTouches(view.close, view.bare);
  weighDanger(view.close);
  weighDanger(view.bare);
  findShotWindows(view);
  findPickUps(view.pickUps);
  findWalk(view);
}

size_t AutoPlayer::nearestPlace(const std::vector<float>& places, float x) {
  const auto nearest = std::min_element(
      places.begin(), places.end(), [x](float a, float b) { return std::fabs(a - x) < std::fabs(b - x); });
  return static_cast<size_t>(nearest - places.begin());
}

size_t AutoPlayer::stepCount() { return static_cast<size_t>(std::lround(LOOKAHEAD / LOOKAHEAD_STEP)); }

// Balls already on their way out are no longer in play, and neither is a boss without a collider
// (floating stunned, or dying): nothing touches him then, neither the hero nor a shot. Enemy shots
// that have fallen past the floor are gone too (nothing stops them, so they fall on for good).
void AutoPlayer::seeBalls(float floor, std::vector<Seen>& balls) const {
  balls.clear();
  for (const auto& kind : sighting.harmful) {
    for (const GameObject* ball : kind) {
      if (ball->destroying() || !(touchable(*ball) || comesDown(*ball))) continue;
      const Seen seen = see(*ball);
      if (seen.position.y + seen.half.y > floor) balls.push_back(seen);
    }
  }
}

// Only active objects are seen, as the scene's own searches by tag find them.
void AutoPlayer::scanScene() {
  static_assert(HARMFUL_TAGS.size() == std::tuple_size_v<decltype(Sighting::harmful)>);
  for (auto& kind : sighting.harmful) kind.clear();
  sighting.walls.clear();
  sighting.items.clear();
  const Scene* scene = Scene::current();
  if (!scene) return;
  scene->forEachObject([this](const GameObject& object) {
    const std::string_view tag = object.tag();
    std::vector<const GameObject*>* list = tag == WALL_TAG   ? &sighting.walls
                                           : tag == ITEM_TAG ? &sighting.items
                                                             : nullptr;
    for (size_t kind = 0; kind < HARMFUL_TAGS.size() && !list; ++kind) {
      if (tag == HARMFUL_TAGS[kind]) list = &sighting.harmful[kind];
    }
    if (list && object.activeInHierarchy()) list->push_back(&object);
  });
}

// The siege boss leaves his body behind for the leap, but he is coming down on the hero all the same.
bool AutoPlayer::comesDown(const GameObject& ball) {
  const auto* siege = ball.GetComponent<JefeAsedio>();
  return siege && siege->isAirborne();
}

bool AutoPlayer::touchable(const GameObject& ball) {
  return std::ranges::any_of(ball.GetComponents<Collider2D>(),
                             [](const Collider2D* c) { return !c->destroying(); });
}

AutoPlayer::Seen AutoPlayer::see(const GameObject& ball) {
  const glm::vec2 at = centre(ball), half = halfSize(ball);
  Seen seen{at, glm::vec2(0), half, glm::vec2(0), false, 0, shotValue(ball, half)};
  const double frame = Time::deltaTime();
  if (const auto step = slideStep(ball); step && frame > 0) {
    seen.velocity = *step / static_cast<float>(frame);
    return seen;
  }
  if (const auto* siege = ball.GetComponent<JefeAsedio>(); siege && siege->isAirborne()) {
    seeDrop(*siege, seen);
    return seen;
  }
  // The enemy shot is carried down a fixed step every frame, whatever its body says.
  if (const auto* shot = ball.GetComponent<DisparoEnemigo>()) {
    if (frame > 0) seen.velocity = {0, static_cast<float>(shot->speed() / frame)};
    return seen;
  }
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

// A fireball and a thorn slide their fixed steps every frame, whatever their bodies say.
std::optional<glm::vec2> AutoPlayer::slideStep(const GameObject& ball) {
  if (const auto* flame = ball.GetComponent<fireball>()) return glm::vec2(flame->x, -flame->y);
  if (const auto* thorn = ball.GetComponent<pinchos>()) return glm::vec2(thorn->x, -thorn->y);
  return std::nullopt;
}

void AutoPlayer::seeDrop(const JefeAsedio& boss, Seen& seen) {
  const GameObject* shadow = boss.sombraEnMovimiento.get();
  // Crouching he has not left yet: he goes up where he is.
  if (!shadow) return;
  // He comes down on his shadow, from the fourth second of his fall, a fixed step a frame: he is
  // seen as that far above where he is for every second still to wait.
  const double frame = Time::deltaTime();
  const float speed = frame > 0 ? JefeAsedio::DROP_STEP / static_cast<float>(frame) : FAR;
  const float wait = std::max(0.0f, JefeAsedio::DROP_FROM - static_cast<float>(boss.getTiempo()));
  seen.half = glm::vec2(JefeAsedio::COLLIDER_RADIUS);
  seen.position = {shadow->transform().position().x,
                   boss.transform().position().y + JefeAsedio::COLLIDER_OFFSET.y + speed * wait};
  seen.velocity = {0, -speed};
}

// Smaller balls are worth more than big ones, and one that bursts most: its line ends there, and the
// last of a line hops lowest, the hardest to get under later. The boss is worth most, his death
// clears every ball and ends the stage. The light bulb goes on its first hit; the shooting ball and
// its shots take no harm from shots, so they are not worth one.
float AutoPlayer::shotValue(const GameObject& ball, glm::vec2 half) {
  // Shots only spark off the siege boss's armour.
  if (ball.GetComponent<JefeAsedio>()) return 0;
  // A shielded boss is worth no more than any ball: the shot only sparks off him.
  if (ball.CompareTag(tags::JEFE)) {
    const auto* boss = ball.GetComponent<Boss>();
    return boss && boss->invulnerable ? 1.0f : BOSS_SHOT_VALUE;
  }
  // A thorn flies through shots on to its wall.
  if (ball.GetComponent<PelotaDispara>() || ball.GetComponent<DisparoEnemigo>() ||
      ball.GetComponent<pinchos>())
    return 0;
  const auto* pelota = ball.GetComponent<Pelota>();
  if ((pelota && pelota->Tamaño() <= Pelota::TAMAÑO_MINIMO) || ball.GetComponent<PelotaBombilla>())
    return BURST_SHOT_VALUE;
  return std::max(1.0f, SHOT_WEIGHT - half.x);
}

// A collider may sit off its object's centre, as the stink boss's does: it is the collider that
// touches.
glm::vec2 AutoPlayer::centre(const GameObject& object) {
  const glm::vec2 at(object.transform().position());
  const auto* collider = object.GetComponent<Collider2D>();
  if (!collider) return at;
  return at + collider->offset() * glm::vec2(object.transform().lossyScale());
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
  if (const auto* bulb = ball.GetComponent<PelotaBombilla>())
    return Pelota::bounceSpeed(bulb->altura(), gravityScale);
  if (const auto* enemy = ball.GetComponent<Enemy>())
    return Enemy::launchSpeed(enemy->altura_salto, gravityScale);
  return std::fabs(velocity.y);
}

// The walls are read from the level, as their inner faces; the floor is where the hero stands.
AutoPlayer::Arena AutoPlayer::arena() const {
  const glm::vec2 hero(transform().position());
  const glm::vec2 heroHalf = halfSize(gameObject());
  Arena box{hero.y - heroHalf.y, FAR, -FAR, FAR};
  for (const GameObject* wall : sighting.walls) {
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

namespace {
// A ball's height twice and its place along twice, or its speed so: each pair is one figure, set
// against the floor, the ceiling, the left wall and the right wall in turn.
using Sides = float __attribute__((vector_size(16)));
using SidesMet = std::int32_t __attribute__((vector_size(16)));
// Turns the ceiling's and the right wall's "more than" into "less than": a sign is flipped exactly.
constexpr Sides FACING{1, -1, 1, -1};

Sides bySide(glm::vec2 v) { return Sides{v.y, v.y, v.x, v.x}; }
glm::vec2 fromSides(Sides sides) { return {sides[2], sides[0]}; }
bool anySide(SidesMet met) {
  std::array<std::uint64_t, 2> halves;
  std::memcpy(halves.data(), &met, sizeof(met));
  return (halves[0] | halves[1]) != 0;
}
}  // namespace

// The bounces follow the balls' own rules: a floor sends a ball up at its fixed launch speed, a
// ceiling pushes it down, the walls turn it back as fast as it came. All four sides are weighed
// at once, and only a half step that meets one weighs them in turn.
void AutoPlayer::follow(const Seen& seen, const Arena& bounds, Track& track) {
  track.resize(stepCount() + 1);
  const Seen ball = seen;
  const Arena box = bounds;
  const float dt = LOOKAHEAD_STEP / SUBSTEPS;
  Sides at = bySide(ball.position), v = bySide(ball.velocity);
  const Sides fall = bySide(ball.gravity * dt);
  const Sides edges{-ball.half.y, ball.half.y, -ball.half.x, ball.half.x};
  // Nothing lies beyond a side that does not turn the ball: a ball the physics does not bounce.
  const float never = -std::numeric_limits<float>::infinity();
  const Sides sides = ball.bounces ? Sides{box.floor, box.ceiling, box.left, box.right} * FACING
                                   : Sides{never, never, never, never};
  const auto bounce = [&ball, &box](Sides whereAt, Sides& speed) {
    const glm::vec2 p = fromSides(whereAt);
    glm::vec2 u = fromSides(speed);
    if (p.y - ball.half.y < box.floor && u.y < 0) u.y = ball.floorLaunch;
    if (p.y + ball.half.y > box.ceiling && u.y > 0) u.y = -std::max(u.y, CEILING_PUSH);
    if ((p.x - ball.half.x < box.left && u.x < 0) || (p.x + ball.half.x > box.right && u.x > 0)) u.x = -u.x;
    speed = bySide(u);
  };
  for (glm::vec2& stepAt : track) {
    stepAt = fromSides(at);
    for (int i = 0; i < SUBSTEPS; ++i) {
      v += fall;
      at += v * dt;
      if (anySide(((at + edges) * FACING < sides) & (v * FACING < Sides{}))) bounce(at, v);
    }
  }
}

void AutoPlayer::findStandingPlaces(std::vector<float>& places) const {
  const float x = transform().position().x;
  places.clear();
  if (!player || player->speed <= 0) {
    places.push_back(x);
    return;
  }
  const float left = player->clampedIzquierda, right = player->clampedDerecha, stepLength = player->speed;
  const float first = x - std::floor((x - left) / stepLength) * stepLength;
  places.push_back(left);
  for (int k = 0;; ++k) {
    const float place = first + static_cast<float>(k) * stepLength;
    if (place >= right - SAME_PLACE) break;
    if (place > left + SAME_PLACE) places.push_back(place);
  }
  places.push_back(right);
}

void AutoPlayer::weighDanger(Danger& danger) const {
  findClearance(lastLook.places.size(), lastLook.stride, lastLook.locked, danger);
  findTouchesOnTheWay(danger);
}

// The present is the same for every place, so the look starts a step ahead.
void AutoPlayer::findTouches(Danger& close, Danger& bare) const {
  const glm::vec2 heroHalf = halfSize(gameObject());
  const float heroY = transform().position().y;
  startTouches(close, lastLook.balls.size());
  startTouches(bare, lastLook.balls.size());
  for (size_t ball = 0; ball < lastLook.balls.size(); ++ball)
    findTouchesOf(ball, heroHalf, heroY, close, bare);
}

// Bare contact is closer than contact with room kept, so its places are among the others'.
void AutoPlayer::findTouchesOf(size_t ball, glm::vec2 heroHalf, float heroY, Danger& close,
                               Danger& bare) const {
  const View& view = lastLook;
  const glm::vec2 kept = heroHalf + view.balls[ball].half + SAFETY_MARGIN;
  const glm::vec2 reach = heroHalf + view.balls[ball].half;
  const Track& track = view.tracks[ball];
  close.runs.row(0)[ball] = bare.runs.row(0)[ball] = Span{};
  // Where the last step's run lay: a ball moves little in a step, so the next is found near it.
  Span last{guessPlace(view.places, view.placesPerUnit, track[0].x - kept.x),
            guessPlace(view.places, view.placesPerUnit, track[0].x + kept.x)};
  for (size_t step = 1; step <= stepCount(); ++step) {
    const glm::vec2 at = track[step];
    const float height = std::fabs(at.y - heroY);
    Span near, touching;
    if (!(height >= kept.y)) {
      near = last = {firstPlaceAfter(view, at.x - kept.x, last.begin),
                     firstPlaceFrom(view, at.x + kept.x, last.end)};
    }
    markTouched(near, step, ball, close);
    if (!(height >= reach.y)) touching = near;
    while (touching.begin < touching.end && !(at.x - reach.x < view.places[touching.begin])) ++touching.begin;
    while (touching.begin < touching.end && !(view.places[touching.end - 1] < at.x + reach.x)) --touching.end;
    markTouched(touching, step, ball, bare);
  }
}

size_t AutoPlayer::firstPlaceAfter(const View& view, float x, size_t start) {
  return walkToFirst(view.places, start, [x](float place) { return x < place; });
}

size_t AutoPlayer::firstPlaceFrom(const View& view, float x, size_t start) {
  return walkToFirst(view.places, start, [x](float place) { return !(place < x); });
}

void AutoPlayer::markTouched(Span run, size_t step, size_t ball, Danger& danger) {
  danger.touched[step].cover(run);
  danger.runs.row(step)[ball] = run.empty() ? Span{} : run;
}

void AutoPlayer::startTouches(Danger& danger, size_t balls) {
  const size_t rows = stepCount() + 1;
  // An empty span is two zero counts, so the rows are cleared in one sweep of bytes.
  static_assert(std::is_trivially_copyable_v<Span> && sizeof(Span) == 2 * sizeof(size_t));
  danger.touched.resize(rows);
  std::memset(static_cast<void*>(danger.touched.data()), 0, rows * sizeof(Span));
  danger.runs.width = balls;
  danger.runs.cells.resize(rows * balls);
}

bool AutoPlayer::Danger::touchedAt(size_t step, size_t place) const {
  if (!touched[step].holds(place)) return false;
  const Span* row = runs.row(step);
  return std::any_of(row, row + runs.width, [place](const Span& run) { return run.holds(place); });
}

void AutoPlayer::Span::cover(const Span& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = other;
    return;
  }
  begin = std::min(begin, other.begin);
  end = std::max(end, other.end);
}

// Backwards from the end of the look, where every place is clear for the whole look: a place is as
// good as the best one within a step's walk of it a step later, or, while the hero may not walk
// yet, as itself a step later, unless a ball touches it then. Until the first step back that a ball
// touches, every place stays clear for the whole look, and a row is even as long as the row after it
// is and no ball touches. Flattened: the steps of a row are worked out inside its own loop.
[[gnu::flatten]] void AutoPlayer::findClearance(size_t count, size_t stride, size_t locked, Danger& danger) {
  const size_t last = stepCount();
  Clearance& clearance = danger.clearance;
  const size_t reach = count > 1 ? std::min(stride, count - 1) : 0;
  const size_t blocks = (count + Clearance::BLOCK - 1) / Clearance::BLOCK * Clearance::BLOCK;
  if (clearance.margin != reach || clearance.count != count) {
    clearance.margin = reach;
    clearance.count = count;
    clearance.blocks = blocks;
    clearance.cells.reset(last + 1, reach + std::max(count + Clearance::BLOCK, blocks + reach), 0);
  }
  clearance.even.assign(last + 1, true);
  clearance.most.assign(last + 1, static_cast<std::uint8_t>(last));
  // Held apart from the tables, so writing a row's bytes does not make the compiler read them again.
  const Span* const touched = danger.touched.data();
  const Span* const runs = danger.runs.cells.data();
  const size_t balls = danger.runs.width;
  std::uint8_t* const even = clearance.even.data();
  std::uint8_t* const most = clearance.most.data();
  std::uint8_t* const floor = clearance.cells.cells.data() + reach;
  const size_t width = clearance.cells.width;
  size_t clearFrom = last;
  while (clearFrom > 0 && touched[clearFrom - 1].empty()) --clearFrom;
  for (size_t step = clearFrom; step-- > firstStop();) {
    if (even[step + 1] && touched[step].empty()) {
      most[step] = most[step + 1];
      continue;
    }
    std::uint8_t* clear = floor + step * width;
    if (even[step + 1]) {
      std::fill(clear, clear + count, most[step + 1]);
    } else {
      spreadRow(clear + width, count, blocks, step >= locked ? reach : 0, clear);
    }
    // Every place a step later is clear at least that long, so a touch now is always the least.
    for (const Span* run = runs + step * balls; run != runs + (step + 1) * balls; ++run)
      std::fill(clear + run->begin, clear + run->end, static_cast<std::uint8_t>(step));
    // A touch short of the whole floor leaves a place it missed clear for longer.
    if (touched[step].empty() || (touched[step].begin == 0 && touched[step].end == count)) {
      findEven(clearance, step);
    } else {
      even[step] = false;
    }
  }
}

namespace {
// The best of `from` within `reach` either way of every place of `blocks`. A fixed reach lets the
// compiler weigh a block of places at once.
template <class Reach>
void bestInRow(const std::uint8_t* __restrict from, size_t blocks, Reach reach, std::uint8_t* __restrict to) {
  const std::uint8_t* window = from - reach;
  for (size_t place = 0; place < blocks; ++place) {
    std::uint8_t best = window[place];
    for (size_t offset = 1; offset <= 2 * reach; ++offset) best = std::max(best, window[place + offset]);
    to[place] = best;
  }
}
// At the game's 60 frames a second the hero walks two places a lookahead step.
constexpr std::integral_constant<size_t, 2> USUAL_REACH;
}  // namespace

void AutoPlayer::spreadRow(const std::uint8_t* from, size_t count, size_t blocks, size_t reach,
                           std::uint8_t* to) {
  if (reach == USUAL_REACH) {
    bestInRow(from, blocks, USUAL_REACH, to);
  } else {
    bestInRow(from, blocks, reach, to);
  }
  // What the last block worked out past the floor is put back to nothing.
  std::fill_n(to + count, Clearance::BLOCK, 0);
}

void AutoPlayer::findEven(Clearance& clearance, size_t step) {
  const std::uint8_t* row = clearance.cells.row(step) + clearance.margin;
  std::uint8_t least = row[0], best = row[0];
  for (size_t place = 1; place < clearance.count; ++place) {
    least = std::min(least, row[place]);
    best = std::max(best, row[place]);
  }
  clearance.even[step] = least == best;
  clearance.most[step] = best;
}

size_t AutoPlayer::firstStop() { return static_cast<size_t>(std::ceil(MOVE_ON_AFTER / LOOKAHEAD_STEP)); }

// Walking straight, the hero is at every step a stride further on, until the floor ends.
void AutoPlayer::findTouchesOnTheWay(Danger& danger) const {
  const View& view = lastLook;
  // Held apart from the view, so writing the steps' bytes does not make the compiler read it again.
  const size_t count = view.places.size(), here = view.here, locked = view.locked, stride = view.stride;
  for (size_t side = 0; side < danger.onTheWay.size(); ++side) {
    danger.onTheWay[side].assign(stepCount() + 1, UNTOUCHED);
    std::uint8_t* const first = danger.onTheWay[side].data();
    std::uint8_t found = UNTOUCHED;
    for (size_t step = 1; step <= stepCount(); ++step) {
      const size_t walked = step > locked ? (step - locked) * stride : 0;
      if (side == 0 ? here + walked >= count : walked > here) break;
      const size_t at = side == 0 ? here + walked : here - walked;
      if (found == UNTOUCHED && danger.touchedAt(step, at)) found = static_cast<std::uint8_t>(step);
      first[step] = found;
    }
  }
}

float AutoPlayer::secondsClear(size_t steps) {
  return steps >= stepCount() ? LOOKAHEAD : static_cast<float>(steps) * LOOKAHEAD_STEP;
}

void AutoPlayer::findWalk(View& view) const {
  const Player* hero = player.get();
  view.walk = hero ? std::optional<Walk>({hero->clampedIzquierda, hero->clampedDerecha}) : std::nullopt;
  view.middle = hero ? (hero->clampedIzquierda + hero->clampedDerecha) / 2 : 0;
}

// Flattened: every place is weighed inside its own loop.
[[gnu::flatten]] size_t AutoPlayer::bestPlace(const View& view) {
  size_t best = view.here;
  float bestWorth = worth(view, best);
  for (size_t place = 0; place < view.places.size(); ++place) {
    if (place == best) continue;
    const float w = worth(view, place);
    if (w > bestWorth) {
      best = place;
      bestWorth = w;
    }
  }
  return best;
}

// Room kept with and without the margin both count: once a ball is inside the margin, the bare
// contact still tells the ways out apart.
float AutoPlayer::worth(const View& view, size_t place) {
  const size_t arrival = arrivalStep(view, place);
  if (arrival > stepCount()) return -FAR;
  const float x = view.places[place];
  const float clear = clearVia(view, view.close, place, arrival) + clearVia(view, view.bare, place, arrival);
  return CLEAR_WEIGHT * clear + shotFrom(view, place, arrival) + pickUpValue(view, x) -
         TRAVEL_WEIGHT * static_cast<float>(arrival) * LOOKAHEAD_STEP - cornerPenalty(view, x) -
         MIDDLE_PULL * std::fabs(x - view.middle);
}

// On the way he is where a straight walk has brought him; from his arrival on, at the place.
float AutoPlayer::clearVia(const View& view, const Danger& danger, size_t place, size_t arrival) {
  const size_t stop = std::max(arrival, firstStop());
  const size_t end = std::min(stop, stepCount());
  if (arrival > 1) {
    const std::uint8_t met = danger.onTheWay[place > view.here ? 0 : 1][std::min(arrival - 1, end)];
    if (met != UNTOUCHED) return static_cast<float>(met) * LOOKAHEAD_STEP;
  }
  for (size_t step = std::max<size_t>(arrival, 1); step <= end; ++step) {
    if (danger.touchedAt(step, place)) return static_cast<float>(step) * LOOKAHEAD_STEP;
  }
  return stop >= stepCount() ? LOOKAHEAD : secondsClear(danger.clearance.at(stop, place));
}

size_t AutoPlayer::placesAway(const View& view, size_t place) {
  return place > view.here ? place - view.here : view.here - place;
}

size_t AutoPlayer::arrivalStep(const View& view, size_t place) {
  const size_t distance = placesAway(view, place);
  if (distance == 0) return 0;
  if (view.stride == 0) return stepCount() + 1;
  return view.locked + (distance + view.stride - 1) / view.stride;
}

float AutoPlayer::shotFrom(const View& view, size_t place, size_t fromStep) {
  const float x = view.places[place];
  float best = 0;
  for (size_t i = 0; i < view.balls.size(); ++i) {
    if (view.balls[i].shotValue <= 0) continue;
    const size_t met = shotMeets(x, fromStep, view, i);
    if (met == 0) continue;
    // A shot at a ball's edge is lost to the least error in its flight, so it counts for less.
    const float miss = std::fabs(view.tracks[i][met].x - (x + AIM_OFFSET));
    best = std::max(best, view.balls[i].shotValue - AIM_WEIGHT * miss);
  }
  return best;
}

std::optional<AutoPlayer::ShotPath> AutoPlayer::shotPath() const {
  const double frame = Time::deltaTime();
  if (frame <= 0) return std::nullopt;
  return ShotPath{transform().position().y + MUZZLE_HEIGHT, static_cast<float>(bala::FLIGHT_SPEED / frame)};
}

// Every place fires at the same height, so the steps before a shot comes level with a ball are
// the same for all of them: found once per ball and firing step, for every step he can fire from,
// inside its own loop (flattened).
[[gnu::flatten]] void AutoPlayer::findShotWindows(View& view) const {
  const size_t lastFrom =
      std::min(stepCount(), std::max(arrivalStep(view, 0), arrivalStep(view, view.places.size() - 1)));
  // Only the rows of the balls worth a shot are read, and each of those is written whole.
  view.shotWindows.width = lastFrom + 1;
  view.shotWindows.cells.resize(view.balls.size() * (lastFrom + 1));
  view.shot = shotPath();
  if (!view.shot) return;
  for (size_t i = 0; i < view.balls.size(); ++i) {
    if (view.balls[i].shotValue <= 0) continue;
    const float reach = view.balls[i].half.y + SHOT_HALF.y, aside = view.balls[i].half.x + SHOT_HALF.x;
    ShotWindow* windows = view.shotWindows.row(i);
    for (size_t fromStep = 0; fromStep <= lastFrom; ++fromStep)
      windows[fromStep] = shotWindow(*view.shot, fromStep, reach, view.tracks[i]).widened(aside);
  }
}

AutoPlayer::ShotWindow AutoPlayer::ShotWindow::widened(float aside) const {
  return {level, left - aside - ROUNDING, right + aside + ROUNDING};
}

AutoPlayer::ShotWindow AutoPlayer::shotWindow(const ShotPath& path, size_t fromStep, float reach,
                                              const Track& track) {
  ShotWindow window{track.size(), FAR, -FAR};
  for (size_t step = fromStep; step < track.size(); ++step) {
    const float shot = path.muzzle + path.flown(step, fromStep);
    if (std::fabs(track[step].y - shot) < reach) {
      window.level = std::min(window.level, step);
      window.left = std::min(window.left, track[step].x);
      window.right = std::max(window.right, track[step].x);
    } else if (shot > track[step].y + reach) {
      break;
    }
  }
  return window;
}

// From the step it comes level with the ball on, the shot meets it or passes above it; a shot that
// is never beside the ball while level with it misses.
size_t AutoPlayer::shotMeets(float heroX, size_t fromStep, const View& view, size_t ball) {
  const auto& path = view.shot;
  if (!path) return 0;
  const Track& track = view.tracks[ball];
  const glm::vec2 from(heroX + AIM_OFFSET, path->muzzle);
  const glm::vec2 reach = view.balls[ball].half + SHOT_HALF;
  const ShotWindow& window = view.shotWindows.row(ball)[fromStep];
  if (from.x < window.left || from.x > window.right) return 0;
  for (size_t step = window.level; step < track.size(); ++step) {
    const float flown = path->flown(step, fromStep);
    const glm::vec2 at = track[step];
    if (std::fabs(at.x - from.x) < reach.x && std::fabs(at.y - (from.y + flown)) < reach.y)
      return std::max<size_t>(step, 1);
    if (from.y + flown > at.y + reach.y) return 0;
  }
  return 0;
}

// Pick-ups that have come down near the floor are worth the walk.
void AutoPlayer::findPickUps(std::vector<float>& found) const {
  const float heroY = transform().position().y;
  found.clear();
  for (const GameObject* item : sighting.items) {
    const glm::vec2 at(item->transform().position());
    if (at.y < heroY + halfSize(gameObject()).y) found.push_back(at.x);
  }
}

float AutoPlayer::pickUpValue(const View& view, float place) {
  const bool near =
      std::ranges::any_of(view.pickUps, [place](float x) { return std::fabs(x - place) < PICK_UP_REACH; });
  return near ? PICK_UP_VALUE : 0;
}

float AutoPlayer::cornerPenalty(const View& view, float place) {
  if (!view.walk) return 0;
  const float room = std::min(place - view.walk->left, view.walk->right - place);
  return room < CORNER_ROOM ? CORNER_WEIGHT * (CORNER_ROOM - room) / CORNER_ROOM : 0;
}

float AutoPlayer::lockLeft() const {
  if (!player) return 0;
  const double left = player->getLastHit() + Player::MOVE_LOCK - Time::time();
  return static_cast<float>(std::max(0.0, left));
}

bool AutoPlayer::looksNow() {
  sinceLook += Time::deltaTime();
  if (GameTime::before(sinceLook, reactionTime)) return false;
  sinceLook = 0;
  return true;
}

// Follows the throw's own keys against the boss's flight, step by step.
bool AutoPlayer::rockMeetsBoss() {
  const auto& bosses = sighting.harmful[BOSSES];
  const GameObject* boss = bosses.empty() ? nullptr : bosses.front();
  const auto* siege = boss ? boss->GetComponent<JefeAsedio>() : nullptr;
  if (!siege || siege->isAirborne()) return false;
  const auto catapults = Scene::current()->componentsOf<Catapulta>();
  if (catapults.empty() || !catapults[0]->isLoaded()) return false;
  const auto* animator = catapults[0]->GetComponent<Animator>();
  const AnimatorController* moves = animator ? animator->controller() : nullptr;
  const int state = moves ? moves->stateIndex(THROW_STATE) : -1;
  if (state < 0) return false;
  const AnimatorController::State& thrown = moves->states[static_cast<size_t>(state)];
  const AnimationTrack *alongX = nullptr, *alongY = nullptr;
  for (const AnimationTrack& track : thrown.tracks) {
    if (track.path != ROCK_PATH) continue;
    if (track.property == AnimationTrack::Property::PositionX) alongX = &track;
    if (track.property == AnimationTrack::Property::PositionY) alongY = &track;
  }
  if (!alongX || !alongY) return false;
  const Seen seen = see(*boss);
  Track& track = rockTarget;
  follow(seen, lastLook.box, track);
  const glm::vec2 from(catapults[0]->transform().position());
  for (size_t step = 1; step < track.size(); ++step) {
    const double t = static_cast<double>(step) * LOOKAHEAD_STEP;
    if (t > thrown.length()) break;
    const glm::vec2 rock = from + glm::vec2(alongX->valueAt(t), alongY->valueAt(t));
    if (glm::length(rock - track[step]) < seen.half.x + ROCK_RADIUS) return true;
  }
  return false;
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

ZAPT_CLASS_WIDE(AutoPlayer::reactionTime);
ZAPT_COMPONENT(AutoPlayer);
