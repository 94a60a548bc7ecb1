#pragma once
#include "engine/core/Component.hpp"
#include "game/powerups/PowerupTypes.hpp"

namespace Powerups {

// A pick-up the hero applies by its kind. It stays 7 s, and vanishes with a sparkle when anything
// but a wall or the floor touches it.
class Powerup : public zapt::Component {
 public:
  static constexpr double LIFE_SECONDS = 7;
  static constexpr float VANISH_HEIGHT = 2.7f;

  // Content field: set in the template.
  PowerupTypes type = PowerupTypes::Powerup_MachineGun;

  void Start() override;
  void OnCollisionEnter2D(const zapt::Collision2D& col) override;

  // The sparkle above what touched it, and the pick-up gone.
  void Disappear(const zapt::Collision2D& col);
};

}  // namespace Powerups
