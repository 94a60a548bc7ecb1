/*
 * Maps component type names to the methods content may call on them. Registrations fill the table
 * by short type name, and find searches it from an object's own type up through its bases.
 */
#include "engine/ui/ActionRegistry.hpp"

#include <map>
#include <stdexcept>

#include "engine/content/ComponentRegistry.hpp"

namespace zapt {

namespace {
// Built on first use, so registrations running during static initialization find it ready whatever
// the order of the source files.
std::map<std::string, std::vector<Action>, std::less<>>& table() {
  static std::map<std::string, std::vector<Action>, std::less<>> byType;
  return byType;
}
}  // namespace

void ActionRegistry::add(const std::string& componentType, std::vector<Action> actions) {
  std::vector<Action>& list = table()[componentType];
  for (Action& a : actions) {
    // The list already holds the earlier actions of this same call, so a repeat within one call
    // throws too.
    for (const Action& known : list) {
      if (known.name == a.name)
        throw std::logic_error("action registered twice: " + componentType + "." + a.name);
    }
    list.push_back(std::move(a));
  }
}

const Action* ActionRegistry::find(const Component& target, std::string_view method) {
  // The most derived type is searched first, so its action hides a base's of the same name.
  for (const ComponentType* type = ComponentRegistry::find(std::type_index(typeid(target))); type;
       type = type->baseName.empty() ? nullptr : ComponentRegistry::find(type->baseName)) {
    auto it = table().find(type->name);
    if (it == table().end()) continue;
    for (const Action& a : it->second) {
      if (a.name == method) return &a;
    }
  }
  return nullptr;
}

ActionRegistration::ActionRegistration(const char* componentType, std::vector<Action> actions) {
  ActionRegistry::add(shortTypeName(componentType), std::move(actions));
}

}  // namespace zapt
