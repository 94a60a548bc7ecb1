#include "engine/services/Rng.hpp"

#include <algorithm>

namespace zapt {

namespace {

constexpr std::uint64_t DRAW_COUNT = std::uint64_t{1} << 32;
constexpr float LARGEST24_BIT = 16777215.0f;

}  // namespace

Rng::Rng(std::uint32_t seed) : engine_(seed) {}

void Rng::seed(std::uint32_t seed) { engine_.seed(seed); }

int Rng::range(int a, int b) {
  if (b <= a) {
    return a;
  }
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Draws past the last whole multiple of the span would favour the low results; they are redrawn.
  const std::uint64_t limit = DRAW_COUNT - DRAW_COUNT % span;
  std::uint64_t draw = engine_();
  while (draw >= limit) {
    draw = engine_();
  }
  return static_cast<int>(a + static_cast<std::int64_t>(draw % span));
}

float Rng::range(float a, float b) {
  const float t = value();
  if (t == 1.0f) {
    return b;
  }
  // Kept as two statements so no compiler fuses them into one multiply-add, which would round
  // differently on some platforms.
  const float offset = (b - a) * t;
  const float x = a + offset;
  return std::clamp(x, std::min(a, b), std::max(a, b));
}

float Rng::value() { return UnitFromBits(engine_()); }

float Rng::UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) / LARGEST24_BIT; }

}  // namespace zapt
