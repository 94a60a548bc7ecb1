#pragma once

namespace zapt {

// One address per type, compared as a plain pointer: cheaper than typeid, whose comparison may fall
// back on comparing the mangled names, and whose hash hashes them.
template <class T>
inline constexpr char TYPE_KEY = 0;

template <class T>
constexpr const void* typeKey() {
  return &TYPE_KEY<T>;
}

}  // namespace zapt
