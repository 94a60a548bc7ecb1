#include "autoplay/RayWatch.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/bosses/BossRay.hpp"
#include "game/bosses/JefeCentral.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
// Lookahead steps that fall on a physics step exactly count it, whatever the rounding of the product.
constexpr double ROUNDING = 1e-9;

bool onScreen(const GameObject& object) {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  const glm::vec3 at = camera->WorldToViewportPoint(object.transform().position());
  return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

// The Core gathering power: no body to touch, and not turned round to throw.
bool coreCharges() {
  const GameObject* boss = GameObject::FindWithTag(tags::JEFE);
  if (!boss || !boss->GetComponent<JefeCentral>() || boss->GetComponent<Collider2D>()) return false;
  const auto* picture = boss->GetComponent<SpriteRenderer>();
  return !(picture && picture->flipX);
}

// Where a frame sits in a state's play, in seconds; none when the state does not show it.
std::optional<double> secondsTo(const AnimatorController::State& state, const std::string& frame) {
  const auto found = std::find(state.frames.begin(), state.frames.end(), frame);
  if (found == state.frames.end() || state.frameRate <= 0 || state.speed <= 0) return std::nullopt;
  return static_cast<double>(found - state.frames.begin()) / (state.frameRate * state.speed);
}

// How long the ray has left to burn, as the Core's animation plays it out: from its last frame on
// the hit area is put away beyond the far wall. A ray yet to start burns whole from now. Unbounded
// when the animation does not tell.
double burnLeft() {
  const GameObject* boss = GameObject::FindWithTag(tags::JEFE);
  const auto* moves = boss ? boss->GetComponent<Animator>() : nullptr;
  const AnimatorController* controller = moves ? moves->controller() : nullptr;
  if (!controller) return std::numeric_limits<double>::infinity();
  const AnimatorStateInfo now = moves->GetCurrentAnimatorStateInfo(0);
  for (const AnimatorController::State& state : controller->states) {
    const auto start = secondsTo(state, JefeCentral::RAY_START_FRAME);
    const auto end = secondsTo(state, JefeCentral::RAY_END_FRAME);
    if (!start || !end) continue;
    if (!now.IsName(state.name)) return *end - *start;
    return std::max(0.0, *end - static_cast<double>(now.normalizedTime) * state.length());
  }
  return std::numeric_limits<double>::infinity();
}

glm::vec2 halfOf(const GameObject& area) {
  const auto* box = area.GetComponent<BoxCollider2D>();
  const glm::vec2 scale = glm::abs(glm::vec2(area.transform().lossyScale()));
  return box ? box->size() * 0.5f * scale : scale * 0.5f;
}
}  // namespace

std::optional<RayWatch::Sweep> RayWatch::coming(std::size_t steps, float every) {
  const GameObject* beam = GameObject::Find(JefeCentral::RAY_OBJECT);
  const auto* ray = beam ? beam->GetComponent<BossRay>() : nullptr;
  const GameObject* area = ray ? ray->skillCollider.get() : nullptr;
  if (!area) return std::nullopt;
  const GameObject* sign = GameObject::Find(JefeCentral::WARNING_OBJECT);
  const bool burning = ray->raySkill;
  if (!burning && !(sign && onScreen(*sign) && coreCharges())) return std::nullopt;
  // A sweep runs away from the side its hit area waits on.
  const bool towardsRight = burning ? ray->leftAttack : area->transform().position().x < 0;
  const double physicsStep = Time::fixedDeltaTime(), burnTime = burnLeft();
  Sweep sweep{halfOf(*area), {}};
  glm::vec3 at = area->transform().position();
  long stepped = 0;
  bool over = false;
  for (std::size_t k = 0; k <= steps; ++k) {
    const double t = static_cast<double>(k) * every;
    const long due = physicsStep > 0 ? std::lround(std::floor(t / physicsStep + ROUNDING)) : 0;
    for (; stepped < due && !over; ++stepped) {
      at = BossRay::sweepStep(at, towardsRight, ray->skillSpeed);
      over = BossRay::sweepOver(at.x, towardsRight);
    }
    // Out, the hit area waits beyond the far wall.
    if (t > burnTime) at.x = JefeCentral::HIT_AREA_RIGHT;
    sweep.track.emplace_back(at.x, at.y);
  }
  return sweep;
}
