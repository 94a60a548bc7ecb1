#pragma once
#include "game/weapons/StraightShot.hpp"

// The templated bullet of the guns: climbs 0.8 a frame, ends on balls, bosses and hard blocks, and
// goes once it has left every camera's view (it flies through walls and the ceiling).
class bala : public StraightShot {
 public:
  static constexpr float FLIGHT_SPEED = 0.8f;

  bala() : StraightShot(0.001f) {}
  using StraightShot::velocidad;

  void Start() override;
  void OnBecameInvisible() override;

 protected:
  std::span<const Ending> endings() const override;
};
