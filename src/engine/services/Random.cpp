#include "engine/services/Random.hpp"

namespace zapt {

namespace {

std::uint32_t SystemSeed() {
  std::random_device device;
  return device();
}

}  // namespace

Rng& Random::Generator() {
  static Rng generator(SystemSeed());
  return generator;
}

int Random::Range(int a, int b) { return Generator().range(a, b); }

float Random::Range(float a, float b) { return Generator().range(a, b); }

float Random::value() { return Generator().value(); }

void Random::InitState(int seed) { Generator().seed(static_cast<std::uint32_t>(seed)); }

void Random::Reset() { Generator().seed(SystemSeed()); }

}  // namespace zapt
