/*
 * Keeps the component types in one table with two ways in: by name, for content and base types,
 * and by C++ type, for live components. Bases are linked by name and looked up only when fields
 * are asked for, so a derived type may register before its base.
 */
#include "engine/content/ComponentRegistry.hpp"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/GameObject.hpp"

namespace zapt {

namespace {
// byName owns the types and byType points into it. This relies on std::map leaving its entries in
// place as others are added.
struct Tables {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::unordered_map<std::type_index, const ComponentType*> byType;
};
Tables& tables() {
  // Built on first use, because registrations are static objects in several source files and their
  // order of construction is not fixed.
  static Tables t;
  return t;
}
}  // namespace

std::string shortTypeName(std::string_view qualified) {
  // Cuts after the last "::", so "zapt::Pelota" becomes "Pelota".
  const size_t colon = qualified.rfind("::");
  return std::string(colon == std::string_view::npos ? qualified : qualified.substr(colon + 2));
}

void ComponentRegistry::add(ComponentType type) {
  Tables& t = tables();
  // Copied first, since type is moved into the map together with its key.
  const std::string name = type.name;
  if (t.byName.count(name)) throw std::logic_error("component type registered twice: " + name);
  auto [it, inserted] = t.byName.emplace(name, std::move(type));
  t.byType[it->second.type] = &it->second;
}

const ComponentType* ComponentRegistry::find(std::string_view name) {
  auto& byName = tables().byName;
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::find(std::type_index type) {
  auto& byType = tables().byType;
  auto it = byType.find(type);
  return it == byType.end() ? nullptr : it->second;
}

const ComponentType& ComponentRegistry::of(const Component& component) {
  // typeid gives the exact run-time type, so an unregistered derived class is not taken for its
  // registered base.
  if (const ComponentType* type = find(std::type_index(typeid(component)))) return *type;
  throw std::logic_error(std::string("component type not registered: ") + typeid(component).name());
}

std::string_view ComponentRegistry::nameOf(const Component& component) {
  const ComponentType* type = find(std::type_index(typeid(component)));
  return type ? std::string_view(type->name) : std::string_view("?");
}

Component* ComponentRegistry::findOn(const GameObject& object, std::string_view typeName) {
  const ComponentType* type = find(typeName);
  if (!type) return nullptr;
  for (const auto& c : object.components()) {
    if (type->isInstance(*c)) return c.get();
  }
  return nullptr;
}

std::vector<const FieldInfo*> ComponentType::fields() const {
  // The pointers lead into the ownFields of the registered types. A base name that is not
  // registered adds nothing.
  std::vector<const FieldInfo*> all;
  if (!baseName.empty()) {
    if (const ComponentType* base = ComponentRegistry::find(baseName)) all = base->fields();
  }
  for (const FieldInfo& f : ownFields) all.push_back(&f);
  return all;
}

// Own fields are searched first, so a field here hides one of the same name in the base.
const FieldInfo* ComponentType::field(std::string_view fieldName) const {
  for (const FieldInfo& f : ownFields) {
    if (f.name == fieldName) return &f;
  }
  const ComponentType* base = baseName.empty() ? nullptr : ComponentRegistry::find(baseName);
  return base ? base->field(fieldName) : nullptr;
}

}  // namespace zapt
