#pragma once

#include <cstdint>
#include <random>

namespace zapt {

// Uniform numbers from std::mt19937, whose output the C++ standard fixes. The distributions are our
// own because the standard library's differ between implementations, and a seed must give the same
// game on every platform.
class Rng {
 public:
  explicit Rng(std::uint32_t seed = std::mt19937::default_seed);

  void seed(std::uint32_t seed);

  // An integer in [a, b); a when b <= a, without drawing.
  int range(int a, int b);
  // A real in the closed range between a and b (either order); both ends can come up.
  float range(float a, float b);
  // A real in [0, 1].
  float value();

  // The mapping of one raw draw onto [0, 1]: the top 24 bits, one float step apart, with the
  // all-zero and all-one draws landing exactly on 0 and 1.
  static float UnitFromBits(std::uint32_t bits);

 private:
  std::mt19937 engine_;
};

}  // namespace zapt
