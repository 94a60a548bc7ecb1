#pragma once
#include <cstdint>

#include "engine/content/EnumNames.hpp"

// The hero's gun kinds. The values are stored, so they keep their numbers.
enum class WeaponType : std::int32_t {
  NormalGun = 0,
  MachineGun = 1,
  ShotGun = 2,
  TripleGun = 3,
  HelixGun = 4
};

ZAPT_ENUM(WeaponType, NormalGun, MachineGun, ShotGun, TripleGun, HelixGun);
