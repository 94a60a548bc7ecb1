#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/FieldCodec.hpp"
#include "engine/core/ClassWide.hpp"

namespace zapt {

class Component;

// One serialized field: read from content, written to dumps, copied into clones.
struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, ReadContext&)> read;
  std::function<Json(const Component&)> write;
  std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
};

// A component type as content knows it.
struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::string baseName;  // its fields come first
  std::function<std::unique_ptr<Component>()> create;
  std::function<bool(const Component&)> isInstance;  // this type or derived from it
  std::vector<FieldInfo> ownFields;

  // Own fields plus the base's, base first.
  std::vector<const FieldInfo*> fields() const;
  const FieldInfo* field(std::string_view fieldName) const;
};

class ComponentRegistry {
 public:
  static void add(ComponentType type);
  static const ComponentType* find(std::string_view name);
  static const ComponentType* find(std::type_index type);
  // The registered type of a live component; throws std::logic_error if it has none.
  static const ComponentType& of(const Component& component);
  static std::string_view nameOf(const Component& component);
  // The first component of the object that is of the named type or derives from it.
  static Component* findOn(const GameObject& object, std::string_view typeName);
};

// Member fields: FIELD(speed). Fields behind accessors: PROPERTY(velocity, velocity, setVelocity).
template <class C, class M>
FieldInfo fieldOf(const char* name, M C::*member) {
  return FieldInfo{
      name,
      [member](Component& c, const Json& j, ReadContext& ctx) {
        FieldCodec<M>::read(j, static_cast<C&>(c).*member, ctx);
      },
      [member](const Component& c) { return FieldCodec<M>::write(static_cast<const C&>(c).*member); },
      [member](const Component& from, Component& to, const CloneMap& map) {
        M& target = static_cast<C&>(to).*member;
        target = static_cast<const C&>(from).*member;
        FieldCodec<M>::remap(target, map);
      }};
}

template <class C, class R, class S, class W>
FieldInfo propertyOf(const char* name, R (C::*getter)() const, void (S::*setter)(W)) {
  using V = std::decay_t<R>;
  return FieldInfo{
      name,
      [setter](Component& c, const Json& j, ReadContext& ctx) {
        V value{};
        FieldCodec<V>::read(j, value, ctx);
        (static_cast<S&>(c).*setter)(value);
      },
      [getter](const Component& c) { return FieldCodec<V>::write((static_cast<const C&>(c).*getter)()); },
      [getter, setter](const Component& from, Component& to, const CloneMap& map) {
        V value = (static_cast<const C&>(from).*getter)();
        FieldCodec<V>::remap(value, map);
        (static_cast<S&>(to).*setter)(value);
      }};
}

std::string shortTypeName(std::string_view qualified);

template <class T>
struct ComponentRegistration {
  ComponentRegistration(const char* name, const char* baseName, std::vector<FieldInfo> fields) {
    ComponentRegistry::add(ComponentType{
        shortTypeName(name), typeid(T), shortTypeName(baseName), [] { return std::make_unique<T>(); },
        [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, std::move(fields)});
  }
};

}  // namespace zapt

// At the bottom of a component's .cpp: ZAPT_COMPONENT(Pelota, FIELD(movimientoPelota), FIELD(Explosion));
#define ZAPT_COMPONENT(Cls, ...) ZAPT_REGISTER_COMPONENT(Cls, "", __VA_ARGS__)
// A component whose base class is itself a registered component: the base's fields come along.
#define ZAPT_COMPONENT_EXTENDS(Cls, Base, ...) ZAPT_REGISTER_COMPONENT(Cls, #Base, __VA_ARGS__)
#define FIELD(member) ::zapt::fieldOf(#member, &Self::member)
#define PROPERTY(name, getter, setter) ::zapt::propertyOf(#name, &Self::getter, &Self::setter)

#define ZAPT_REGISTER_COMPONENT(Cls, baseName, ...)                                       \
  static const ::zapt::ComponentRegistration<Cls> ZAPT_CONCAT(zapt_component_, __LINE__)( \
      #Cls, baseName, [] {                                                                \
        using Self [[maybe_unused]] = Cls;                                                \
        return std::vector<::zapt::FieldInfo>{__VA_ARGS__};                               \
      }())
