#pragma once
#include <cstdint>
#include <string>

#include "engine/content/EnumNames.hpp"

namespace Powerups {

// The pick-up kinds. Each name is also the resource path of its pick-up template.
enum class PowerupTypes : std::int32_t {
  Powerup_MachineGun = 0,
  Powerup_ShootGun = 1,
  Powerup_TripleGun = 2,
  Powerup_StopTime = 3,
  Powerup_Shield = 4,
  Powerup_Helix = 5,
};
inline constexpr int POWERUP_TYPE_COUNT = 6;

// "Powerup_StopTime": the kind's name, which is its template's path.
const std::string& nameOf(PowerupTypes type);

}  // namespace Powerups

ZAPT_ENUM(Powerups::PowerupTypes, Powerup_MachineGun, Powerup_ShootGun, Powerup_TripleGun, Powerup_StopTime,
          Powerup_Shield, Powerup_Helix);
