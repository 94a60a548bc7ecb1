/*
 * Uses the enum value as an index, so the ZAPT_ENUM list must keep the enumerators' order.
 */
#include "game/powerups/PowerupTypes.hpp"

namespace Powerups {

const std::string& nameOf(PowerupTypes type) {
  return zapt::EnumNames<PowerupTypes>::names().at(static_cast<size_t>(type));
}

}  // namespace Powerups
