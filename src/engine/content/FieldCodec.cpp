/*
 * Reads and writes the field types that need no template: booleans, strings, colours, lists of
 * floats, and references to objects and components. Readers check the shape of the JSON first and
 * call ctx.fail on a bad value; the code after such a call relies on never being reached.
 * References are resolved to pointers on reading and turned back into paths on writing.
 */
#include "engine/content/FieldCodec.hpp"

#include <cstdio>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace zapt {

void FieldCodec<bool>::read(const Json& j, bool& v, ReadContext& ctx) {
  if (!j.is_boolean()) ctx.fail("expected true or false, got " + ContentError::excerpt(j));
  v = j.get<bool>();
}

void FieldCodec<std::string>::read(const Json& j, std::string& v, ReadContext& ctx) {
  if (!j.is_string()) ctx.fail("expected a string, got " + ContentError::excerpt(j));
  v = j.get<std::string>();
}

// out needs room for maxCount floats. Entries beyond the list's length are left alone, so callers
// fill in their defaults beforehand.
void readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    ctx.fail("expected a list of " + std::to_string(minCount) +
             (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " +
             ContentError::excerpt(j));
  }
  for (size_t i = 0; i < j.size(); ++i) {
    const std::optional<float> number = JsonNumber::as<float>(j[i]);
    if (!number) {
      // Tells a number that does not fit a float from an entry that is no number.
      ctx.fail((j[i].is_number() ? "out of range, got " : "expected numbers, got ") +
               ContentError::excerpt(j));
    }
    out[i] = *number;
  }
}

namespace {
// The length is checked as well as the count of parsed parts, so text after the digits is refused.
// "#ff8000" gives 255, 128, 0 and the preset alpha 255, that is about (1, 0.502, 0, 1). c changes
// only on success.
bool parseHexColor(const std::string& text, Color& c) {
  unsigned r = 0, g = 0, b = 0, a = 255;
  const bool six = text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3;
  const bool eight = text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
  if (!six && !eight) return false;
  c = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  return true;
}
}  // namespace

void FieldCodec<Color>::read(const Json& j, Color& v, ReadContext& ctx) {
  if (j.is_string() && parseHexColor(j.get<std::string>(), v)) return;
  if (j.is_string())
    ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + ContentError::excerpt(j));
  // With three numbers the alpha stays 1, so [1, 0, 0] is opaque red.
  float rgba[4] = {1, 1, 1, 1};
  readFloats(j, rgba, 3, 4, ctx);
  v = Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}

GameObject* ObjectRefCodec::readObject(const Json& j, ReadContext& ctx, bool allowComponentKey) {
  if (j.is_null()) return nullptr;
  // Comparing the two flags with != demands exactly one of the keys.
  const bool shaped = j.is_object() && (j.contains("object") != j.contains("template"));
  if (!shaped)
    ctx.fail("expected {\"object\": \"path\"} or {\"template\": \"path\"}, got " + ContentError::excerpt(j));
  // Unknown keys are refused, so a misspelled one is reported. "component" passes only when
  // readComponent makes the call.
  for (const auto& [key, value] : j.items()) {
    const bool known = key == "object" || key == "template" || (allowComponentKey && key == "component");
    if (!known || !value.is_string())
      ctx.fail("unexpected \"" + key + "\" in the reference " + ContentError::excerpt(j));
  }
  if (j.contains("object")) {
    const std::string path = j["object"].get<std::string>();
    if (GameObject* o = ctx.object(path)) return o;
    ctx.fail("no object \"" + path + "\" in this file");
  }
  const std::string path = j["template"].get<std::string>();
  if (GameObject* o = ctx.templateObject(path)) return o;
  ctx.fail("no template \"" + path + "\" in the resources");
}

Component* ObjectRefCodec::readComponent(const Json& j, ReadContext& ctx) {
  if (j.is_null()) return nullptr;
  if (!j.is_object() || !j.contains("component")) {
    ctx.fail("expected {\"object\": \"path\", \"component\": \"Type\"}, got " + ContentError::excerpt(j));
  }
  // null was handled above, so readObject gives an object or fails. It also checks that
  // "component" holds a string, which the next line depends on.
  GameObject* object = readObject(j, ctx, true);
  const std::string type = j["component"].get<std::string>();
  if (Component* c = ComponentRegistry::findOn(*object, type)) return c;
  ctx.fail("the object has no " + type + " component");
}

Json ObjectRefCodec::writeObject(const GameObject* object) {
  if (!object) return nullptr;
  // In a running scene the path is enough. Otherwise the object belongs to a template: the
  // reference names the template by its root, and adds the object's own path if it is not the
  // root.
  if (object->scene().running()) return {{"object", object->path()}};
  const GameObject& root = object->transform().root()->gameObject();
  Json ref = {{"template", Resources::templatePath(root)}};
  if (&root != object) ref["object"] = object->path();
  return ref;
}

Json ObjectRefCodec::writeComponent(const Component* component) {
  if (!component) return nullptr;
  Json ref = writeObject(&component->gameObject());
  // writeObject returns a JSON object here, never null, as a component's object is passed by
  // address.
  ref["component"] = std::string(component->typeName());
  return ref;
}

}  // namespace zapt
