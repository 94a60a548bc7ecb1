/*
 * Serves all draws from one shared generator, created with a system seed at first use.
 */
#include "engine/services/Random.hpp"

namespace zapt {

std::uint32_t Random::SystemSeed() {
  std::random_device device;
  return device();
}

Rng& Random::Generator() {
  static Rng generator(SystemSeed());
  return generator;
}

int Random::Range(int a, int b) { return Generator().range(a, b); }

float Random::Range(float a, float b) { return Generator().range(a, b); }

float Random::value() { return Generator().value(); }

// Restarts the shared sequence; a negative seed wraps, -1 becoming 4294967295.
void Random::InitState(int seed) { Generator().seed(static_cast<std::uint32_t>(seed)); }

}  // namespace zapt
