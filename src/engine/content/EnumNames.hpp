#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zapt {

// Names of an enumeration's values for content, specialised with ZAPT_ENUM. The values must run
// 0, 1, 2, ... in the order given.
template <class E>
struct EnumNames;

std::vector<std::string> splitEnumNames(std::string_view list);

}  // namespace zapt

#define ZAPT_ENUM(E, ...)                                                                \
  template <>                                                                            \
  struct zapt::EnumNames<E> {                                                            \
    static const std::vector<std::string>& names() {                                     \
      static const std::vector<std::string> list = ::zapt::splitEnumNames(#__VA_ARGS__); \
      return list;                                                                       \
    }                                                                                    \
  }
