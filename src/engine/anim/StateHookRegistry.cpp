/*
 * Keeps hook types by name for lookup; a second type under a taken name throws.
 */
#include "engine/anim/StateHookRegistry.hpp"

#include <map>
#include <stdexcept>

namespace zapt {

namespace {
std::map<std::string, StateHookType, std::less<>>& types() {
  // Built on first use, so registrations running during static initialization find it ready
  // whatever their file order.
  static std::map<std::string, StateHookType, std::less<>> byName;
  return byName;
}
}  // namespace

const HookField* StateHookType::field(std::string_view fieldName) const {
  for (const HookField& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

void StateHookRegistry::add(StateHookType type) {
  // Copied because the error text needs it after type is moved from.
  const std::string name = type.name;
  if (!types().emplace(name, std::move(type)).second) {
    throw std::logic_error("state hook type registered twice: " + name);
  }
}

const StateHookType* StateHookRegistry::find(std::string_view name) {
  auto it = types().find(name);
  return it == types().end() ? nullptr : &it->second;
}

}  // namespace zapt
