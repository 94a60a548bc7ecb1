/*
 * Chooses at compile time how a field's type is read, written and remapped; the functions stored
 * in a FieldInfo call the codec that matches the field. Plain values and resources take an empty
 * remap from NoRemap, references look up their copy in the map, and lists pass all three
 * operations on to the codec of their elements. A type without a matching specialization does not
 * compile as a field.
 */
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Color.hpp"
#include "engine/content/EnumNames.hpp"
#include "engine/content/JsonNumber.hpp"
#include "engine/content/ReadContext.hpp"
#include "engine/content/Resource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {

class Component;

// How one field type is read from content, written to a dump, and fixed up in a copy.
//   static void read(const Json&, T&, ReadContext&);   fails with a ContentError on a bad value
//   static Json write(const T&);
//   static void remap(T&, const CloneMap&);            references into a copied tree
template <class T, class Enable = void>
struct FieldCodec;

// Lets copying code call remap on a field of whatever type; for values that hold no reference into
// the tree, the plain assignment before it is enough.
struct NoRemap {
  template <class T>
  static void remap(T&, const CloneMap&) {}
};

template <>
struct FieldCodec<bool> : NoRemap {
  static void read(const Json& j, bool& v, ReadContext& ctx);
  static Json write(bool v) { return v; }
};

// std::is_integral also counts bool, which is excluded here because it has a codec of its own.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : NoRemap {
  static void read(const Json& j, T& v, ReadContext& ctx) {
    const std::optional<T> number = JsonNumber::as<T>(j);
    if (!number) {
      // An integer that does not fit the field's type gets a different message from a value that
      // is not an integer at all.
      ctx.fail((j.is_number_integer() ? "out of range for this field, got " : "expected an integer, got ") +
               ContentError::excerpt(j));
    }
    v = *number;
  }
  static Json write(T v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : NoRemap {
  static void read(const Json& j, T& v, ReadContext& ctx) {
    const std::optional<T> number = JsonNumber::as<T>(j);
    if (!number) {
      ctx.fail((j.is_number() ? "out of range for this field, got " : "expected a number, got ") +
               ContentError::excerpt(j));
    }
    v = *number;
  }
  static Json write(T v) { return v; }
};

template <>
struct FieldCodec<std::string> : NoRemap {
  static void read(const Json& j, std::string& v, ReadContext& ctx);
  static Json write(const std::string& v) { return v; }
};

// Accepts a value's index or its exact name. With the names Idle and Run, both 1 and "Run" give
// the second value, while 2 and "run" fail. A name's position is taken as its value, which is why
// the values must count up from 0.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : NoRemap {
  static void read(const Json& j, E& v, ReadContext& ctx) {
    const auto& names = EnumNames<E>::names();
    // A string gives no index and falls through to the search by name.
    if (const std::optional<size_t> index = JsonNumber::as<size_t>(j); index && *index < names.size()) {
      v = static_cast<E>(*index);
      return;
    }
    if (j.is_string()) {
      for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == j.get<std::string>()) {
          v = static_cast<E>(i);
          return;
        }
      }
    }
    ctx.fail("expected one of the names of this enumeration, got " + ContentError::excerpt(j));
  }
  static Json write(E v) {
    const auto& names = EnumNames<E>::names();
    const auto i = static_cast<size_t>(v);
    // A value without a name is written as its number. A negative one becomes a huge index in the
    // cast to size_t, so it takes this way too and keeps its sign.
    return i < names.size() ? Json(names[i]) : Json(static_cast<long long>(v));
  }
};

void readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx);

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : NoRemap {
  using V = glm::vec<N, float, glm::defaultp>;
  static void read(const Json& j, V& v, ReadContext& ctx) {
    // Reads into a local, so v keeps its old value if a later entry is bad. The zeros also supply
    // a missing z: [3, 4] in a three-part field gives (3, 4, 0).
    V read(0.0f);
    if constexpr (N == 4) read.w = 1.0f;
    readFloats(j, &read[0], N == 3 ? 2 : N, N, ctx);  // [x, y] is enough for a position
    v = read;
  }
  static Json write(const V& v) {
    Json a = Json::array();
    for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
};

// Written as four numbers even when the content used a hex string; read takes both forms.
template <>
struct FieldCodec<Color> : NoRemap {
  static void read(const Json& j, Color& v, ReadContext& ctx);
  static Json write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a list, got " + ContentError::excerpt(j));
    // Filled apart from v, so a bad entry leaves the old list whole. The entries start
    // value-initialised and are read in order.
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::read(j[i], items[i], ctx);
    v = std::move(items);
  }
  static Json write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const T& item : v) a.push_back(FieldCodec<T>::write(item));
    return a;
  }
  // Needed for lists of references: without it a copy's list would still point at the original's
  // objects.
  static void remap(std::vector<T>& v, const CloneMap& map) {
    for (T& item : v) FieldCodec<T>::remap(item, map);
  }
};

// References to objects and components: {"object": "A/B"}, {"template": "bala"}, plus
// "component": "Type" for a component of that object. null is no reference.
struct ObjectRefCodec {
  static GameObject* readObject(const Json& j, ReadContext& ctx, bool allowComponentKey);
  static Component* readComponent(const Json& j, ReadContext& ctx);
  static Json writeObject(const GameObject* object);
  static Json writeComponent(const Component* component);
};

template <>
struct FieldCodec<Ref<GameObject>> {
  // Passes false, so a "component" key is refused in a field that refers to an object.
  static void read(const Json& j, Ref<GameObject>& v, ReadContext& ctx) {
    v = ObjectRefCodec::readObject(j, ctx, false);
  }
  static Json write(const Ref<GameObject>& v) { return ObjectRefCodec::writeObject(v.get()); }
  // Runs after the field was assigned from the original, so v still holds the original's pointer,
  // which is the key to look up.
  static void remap(Ref<GameObject>& v, const CloneMap& map) { v = map.find(v.get()); }
};

// Covers references to Component and to the classes derived from it.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(const Json& j, Ref<T>& v, ReadContext& ctx) {
    Component* c = ObjectRefCodec::readComponent(j, ctx);
    // The component is found by the type name in the content, which need not fit the field: a
    // field of a derived type may be given the name of its base. A null c means no reference and
    // passes.
    if (c && !dynamic_cast<T*>(c))
      ctx.fail("the component " + ContentError::excerpt(j) + " is not of the field's type");
    v = dynamic_cast<T*>(c);
  }
  static Json write(const Ref<T>& v) { return ObjectRefCodec::writeComponent(v.get()); }
  static void remap(Ref<T>& v, const CloneMap& map) { v = map.find(v.get()); }
};

// Resources by path: {"sprite": "rapid"}, {"clip": "sfx/shoot/shootBasic"}, ...
template <class R>
struct FieldCodec<R*, std::enable_if_t<std::is_base_of_v<Resource, R>>> : NoRemap {
  // Only declared here; the body follows the include of Resources.hpp below, as it calls
  // Resources::Load.
  static void read(const Json& j, R*& v, ReadContext& ctx);
  static Json write(const R* v) {
    // The const is stripped to find the traits, so a pointer to a const resource uses the same key
    // as a plain one.
    return v ? Json{{ResourceTraits<std::remove_const_t<R>>::key, v->path()}} : Json(nullptr);
  }
};

}  // namespace zapt

#include "engine/content/Resources.hpp"

namespace zapt {
template <class R>
void FieldCodec<R*, std::enable_if_t<std::is_base_of_v<Resource, R>>>::read(const Json& j, R*& v,
                                                                            ReadContext& ctx) {
  using Kind = ResourceTraits<std::remove_const_t<R>>;
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  const std::string key = Kind::key;
  // Exactly one key is allowed. contains must come before j[key], because a const JSON object may
  // not be indexed by a key it lacks.
  if (!j.is_object() || j.size() != 1 || !j.contains(key) || !j[key].is_string()) {
    ctx.fail("expected {\"" + key + "\": \"path\"}, got " + ContentError::excerpt(j));
  }
  const std::string path = j[key].get<std::string>();
  // For {"sprite": "rapid"} this loads the path "rapid" as the field's own resource type. A null
  // result is reported with the kind and path.
  v = Resources::Load<std::remove_const_t<R>>(path);
  if (!v) ctx.fail(std::string("no ") + Kind::key + " \"" + path + "\" in the resources");
}
}  // namespace zapt
