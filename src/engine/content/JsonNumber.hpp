#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <utility>

namespace zapt {

// A JSON number as a C++ number type, when it fits: an integer within the type's range, a decimal
// as a finite value of the type. Nothing wraps round or turns infinite on the way in.
class JsonNumber {
 public:
  template <class T>
  static std::optional<T> as(const nlohmann::json& j) {
    if constexpr (std::is_integral_v<T>) {
      if (j.is_number_unsigned()) return fitting<T>(j.get<std::uint64_t>());
      if (j.is_number_integer()) return fitting<T>(j.get<std::int64_t>());
      return std::nullopt;
    } else {
      if (!j.is_number()) return std::nullopt;
      const double value = j.get<double>();
      if (!std::isfinite(value) || std::abs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
      }
      return static_cast<T>(value);
    }
  }

 private:
  template <class T, class N>
  static std::optional<T> fitting(N value) {
    if (!std::in_range<T>(value)) return std::nullopt;
    return static_cast<T>(value);
  }
};

}  // namespace zapt
