#pragma once

#include "engine/services/Rng.hpp"

namespace zapt {

// The game's random numbers: `Random::Range(0, 2)` for integers in [0, 2), `Random::Range(1.0f, 3.0f)`
// for reals in [1, 3]. A fresh start seeds from the system; `--seed` and tests call InitState.
class Random {
 public:
  static int Range(int a, int b);
  static float Range(float a, float b);
  static float value();
  static void InitState(int seed);

  // A seed drawn from the system: a fresh start without `--seed` plays a new game.
  static std::uint32_t SystemSeed();

 private:
  static Rng& Generator();
};

}  // namespace zapt
