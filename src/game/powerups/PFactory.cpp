#include "game/powerups/PFactory.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Random.hpp"
#include "game/powerups/PowerupTypes.hpp"

using namespace zapt;

namespace Powerups {

void PFactory::Start() { InvokeRepeating(&PFactory::PowerupSpawn, kDropSeconds, kDropSeconds); }

void PFactory::PowerupSpawn() {
  const auto kind = static_cast<PowerupTypes>(Random::Range(0, kPowerupTypeCount - 1));
  GameObject* pickup = Resources::Load<GameObject>(nameOf(kind));
  const int x = Random::Range(kLeftmostX, kPastRightmostX);
  if (pickup) Instantiate(*pickup, {static_cast<float>(x), kDropHeight, kDropDepth}, glm::quat(1, 0, 0, 0));
}

}  // namespace Powerups

ZAPT_COMPONENT(Powerups::PFactory);
