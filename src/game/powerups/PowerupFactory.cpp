/*
 * Draws a kind at random, logs its name and returns the loaded template itself, not an instance of
 * it.
 */
#include "game/powerups/PowerupFactory.hpp"

#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Random.hpp"
#include "game/powerups/PowerupTypes.hpp"

using namespace zapt;

namespace Powerups {

GameObject* PowerupFactory::create() {
  // The bound is exclusive, so this gives 0 to 5, helix included.
  const auto kind = static_cast<PowerupTypes>(Random::Range(0, POWERUP_TYPE_COUNT));
  Log::Write(nameOf(kind));
  return Resources::Load<GameObject>(nameOf(kind));
}

}  // namespace Powerups
