#pragma once
#include "engine/core/Component.hpp"

// The flash a helix leaves on what it passes through: gone after 0.7 s.
class HelixHitScript : public zapt::Component {
 public:
  static constexpr double LIFE_SECONDS = 0.7;

  void Start() override;
  void Destruccion();
};
