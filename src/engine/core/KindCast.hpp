#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace zapt {

// dynamic_cast<T*> with its answer kept per dynamic type. A scan of a scene casts the same few dozen
// kinds of component over and over, and a cast that fails walks the class tree comparing mangled
// names. Within a complete object the distance from one base to another is fixed by the object's
// type, so once a type's answer is known the cast is an addition.
template <class T, class From>
T* kindCast(From* from) {
  if (!from) return nullptr;
  constexpr std::ptrdiff_t NOT_A_T = PTRDIFF_MIN;
  static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> known;
  auto [answer, fresh] = known.try_emplace(&typeid(*from), NOT_A_T);
  if (fresh) {
    if (T* cast = dynamic_cast<T*>(from)) {
      answer->second = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(from);
    }
  }
  if (answer->second == NOT_A_T) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(from) + answer->second);
}

}  // namespace zapt
