#pragma once
#include "game/weapons/StraightShot.hpp"

// The harpoon of the triple-shot levels, built in code. It passes through bosses, and on a wall or a
// hard block it sticks for 2 s, still catching balls and soft blocks that come into it.
class gancho : public StraightShot {
 public:
  gancho() : StraightShot(0.2f) {}

  void Start() override;

 protected:
  std::span<const Ending> endings() const override;
};
