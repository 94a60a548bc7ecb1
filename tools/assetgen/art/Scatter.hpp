#pragma once
// Repeatable scatter for debris, stars and bubbles: the same (index, salt) always gives the same
// value, so frames of an animation agree on where each particle is.
#include <cstdint>

namespace assetgen::art {

inline double scatter(int index, int salt) {
  std::uint32_t h =
      static_cast<std::uint32_t>(index) * 0x9e3779b1u ^ static_cast<std::uint32_t>(salt) * 0x85ebca6bu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return (h & 0xffffff) / static_cast<double>(0x1000000);
}

}  // namespace assetgen::art
