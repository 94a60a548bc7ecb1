/*
 * Translates key names into Key values. Both lookups cast a position in the EnumNames table to
 * Key, so the ZAPT_ENUM list must keep the order of the enumeration.
 */
#include "engine/input/Key.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace zapt {

namespace {
std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
  const auto& names = EnumNames<Key>::names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

std::optional<Key> keyFromClassicName(std::string_view name) {
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) {
    // Relies on the digit keys being consecutive: "3" gives Alpha0 + 3, which is Alpha3.
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
  }
  if (name == "joystick button 0" || name == "joystick 1 button 0") return Key::Joystick1Button0;
  const auto& names = EnumNames<Key>::names();
  for (size_t i = 0; i < names.size(); ++i) {
    // Just the table's side is lowered, so "Space" finds nothing here. Digits go by "3", not
    // "alpha3".
    if (lowered(names[i]) == name && !names[i].starts_with("Alpha")) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace zapt
