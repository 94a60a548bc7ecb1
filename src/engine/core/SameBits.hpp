#pragma once
#include <cstring>

namespace zapt {

// The same bits, so the same sums follow from them (== would take -0 for 0, and never NaN for NaN).
// For plain values without padding: floats, vectors of them, rectangles.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace zapt
