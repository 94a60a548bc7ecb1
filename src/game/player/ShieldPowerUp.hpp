#pragma once
#include "engine/core/Component.hpp"
#include "game/flow/ProjectNames.hpp"

// On the shield pick-up: Quorl touching it raises a shield. The pick-up's own Powerup removes it.
class ShieldPowerUp : public zapt::Component {
 public:
  static constexpr const char* SHIELD_TEMPLATE = "Escudo";
  static constexpr const char* SHIELDED_LAYER = layers::NO_PELOTAS;

  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

  // Drops this pick-up's pending calls and takes it off the balls' layers. Nothing calls it.
  void activar_escudo();
};
