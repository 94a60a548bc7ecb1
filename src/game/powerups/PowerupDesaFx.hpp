#pragma once
#include "engine/core/Component.hpp"

// The sparkle a pick-up leaves when it is taken: gone after 0.52 s.
class PowerupDesaFx : public zapt::Component {
 public:
  static constexpr double LIFE_SECONDS = 0.52;

  void Start() override;
};
