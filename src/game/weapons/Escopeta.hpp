#pragma once
#include "game/weapons/Projectile.hpp"

// The shotgun blast: it stands where it was fired for one play of its animation. Targets find it by
// its tag; it has no contacts of its own.
class Escopeta : public Projectile {
 public:
  void Start() override;
};
