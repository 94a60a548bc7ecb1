#include "game/bosses/rayoBossCentral.hpp"

#include "engine/content/ComponentRegistry.hpp"

using namespace zapt;

namespace {
const glm::vec3 QUARTER_TURN(0, 0, 90);
}  // namespace

void rayoBossCentral::Update() {
  if (!skillCollider) return;
  const glm::vec3 along = skillCollider->transform().position() - transform().position();
  // On the hit area itself there is no way to point.
  if (along == glm::vec3(0)) return;
  transform().setRight(along);
  transform().Rotate(QUARTER_TURN);
}

ZAPT_COMPONENT(rayoBossCentral, FIELD(looker), FIELD(skillCollider));
