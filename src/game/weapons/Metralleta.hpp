#pragma once
#include "game/weapons/StraightShot.hpp"

// The machine-gun bullet of the keyboard levels, built in code; fast at 1.5 a frame.
class Metralleta : public StraightShot {
 public:
  Metralleta() : StraightShot(1.5f) {}

  void Start() override;

 protected:
  std::span<const Ending> endings() const override;
};
