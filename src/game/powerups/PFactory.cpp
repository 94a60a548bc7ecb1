/*
 * A repeating timer, armed once in Start, picks a random kind, loads the template of that name and
 * places a copy at a random x.
 */
#include "game/powerups/PFactory.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Random.hpp"
#include "game/powerups/PowerupTypes.hpp"

using namespace zapt;

namespace Powerups {

void PFactory::Start() { InvokeRepeating(&PFactory::PowerupSpawn, DROP_SECONDS, DROP_SECONDS); }

void PFactory::PowerupSpawn() {
  // The integer upper bound is exclusive: Range(0, 5) gives 0 to 4, which leaves out Powerup_Helix
  // at 5.
  const auto kind = static_cast<PowerupTypes>(Random::Range(0, POWERUP_TYPE_COUNT - 1));
  GameObject* pickup = Resources::Load<GameObject>(nameOf(kind));
  const int x = Random::Range(LEFTMOST_X, PAST_RIGHTMOST_X);
  if (pickup) Instantiate(*pickup, {static_cast<float>(x), DROP_HEIGHT, DROP_DEPTH}, glm::quat(1, 0, 0, 0));
}

}  // namespace Powerups

ZAPT_COMPONENT(Powerups::PFactory);
