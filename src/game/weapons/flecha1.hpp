#pragma once
#include "game/weapons/StraightShot.hpp"

// The arrow of the triple-shot levels, built in code: it gives itself its trigger box and body.
class flecha1 : public StraightShot {
 public:
  flecha1() : StraightShot(0.2f) {}

  void Start() override;

 protected:
  std::span<const Ending> endings() const override;
};
