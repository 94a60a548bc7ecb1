/*
 * Splits a list at its commas and drops all whitespace, so "Idle, Run" gives "Idle" and "Run", and
 * an empty list gives one empty name.
 */
#include "engine/content/EnumNames.hpp"

#include <cctype>

namespace zapt {

std::vector<std::string> splitEnumNames(std::string_view list) {
  std::vector<std::string> names(1);
  for (char c : list) {
    if (c == ',') {
      names.emplace_back();
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      names.back() += c;
    }
  }
  return names;
}

}  // namespace zapt
