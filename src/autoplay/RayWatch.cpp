#include "autoplay/RayWatch.hpp"

#include <cmath>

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

glm::vec2 halfOf(const GameObject& area) {
  const auto* box = area.GetComponent<BoxCollider2D>();
  const glm::vec2 scale = glm::abs(glm::vec2(area.transform().lossyScale()));
  return box ? box->size() * 0.5f * scale : scale * 0.5f;
}
}  // namespace

std::optional<RayWatch::Sweep> RayWatch::coming(std::size_t steps, float every) {
  const GameObject* beam = GameObject::Find("Skill_Ray_boss");
  const auto* ray = beam ? beam->GetComponent<BossRay>() : nullptr;
  const GameObject* area = ray ? ray->skillCollider.get() : nullptr;
  const GameObject* sign = GameObject::Find("aviso_rayo");
  if (!area) return std::nullopt;
  const bool burning = ray->raySkill;
  if (!burning && !(sign && onScreen(*sign) && coreCharges())) return std::nullopt;
  // A sweep runs away from the side its hit area waits on.
  const bool towardsRight = burning ? ray->leftAttack : area->transform().position().x < 0;
  const double physicsStep = Time::fixedDeltaTime();
  Sweep sweep{halfOf(*area), {}};
  glm::vec3 at = area->transform().position();
  long stepped = 0;
  bool over = false;
  for (std::size_t k = 0; k <= steps; ++k) {
    const long due = physicsStep > 0
                         ? std::lround(std::floor(static_cast<double>(k) * every / physicsStep + ROUNDING))
                         : 0;
    for (; stepped < due && !over; ++stepped) {
      at = BossRay::sweepStep(at, towardsRight, ray->skillSpeed);
      over = BossRay::sweepOver(at.x, towardsRight);
    }
    sweep.track.emplace_back(at.x, at.y);
  }
  return sweep;
}
