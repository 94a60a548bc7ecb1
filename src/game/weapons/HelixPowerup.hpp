#pragma once
#include "engine/core/Component.hpp"

// A helix pick-up: every touch of the hero opens a helix above his head. It stays for more.
class HelixPowerup : public zapt::Component {
 public:
  static constexpr const char* SHOT = "HelixJ";
  static constexpr float ABOVE_HERO = 11;

  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;
};
