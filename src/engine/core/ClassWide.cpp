/*
 * Keeps the reset functions in a function-local static, so registrations made during static
 * initialization in other files find the list constructed.
 */
#include "engine/core/ClassWide.hpp"

#include <vector>

namespace zapt {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> all;
  return all;
}
}  // namespace

void ClassWideReset::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ClassWideReset::resetAll() {
  for (auto& reset : resets()) reset();
}

}  // namespace zapt
