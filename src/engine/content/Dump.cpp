/*
 * Turns a scene into JSON from the top down: the frame holds its objects, an object its
 * components, a component its serialized fields. Field values come from the write functions of the
 * registered types, so they appear under the names that content uses.
 */
#include "engine/content/Dump.hpp"

#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace zapt {

namespace {
// Six decimals: enough for any position check, and float noise such as 2.6e-07 reads as 0.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6 + 0.0; }
// The 0.0 added in tidy turns a negative zero into a plain one, so -2.6e-07 reads as 0.0 and not
// -0.0.
Json vec3(glm::vec3 v) { return Json::array({tidy(v.x), tidy(v.y), tidy(v.z)}); }

Json dumpComponent(const Component& c) {
  Json fields = Json::object();
  // Uses find and not of, so a component of an unregistered type is dumped with empty fields
  // instead of throwing.
  if (const ComponentType* type = ComponentRegistry::find(std::type_index(typeid(c)))) {
    // Base fields come first, so a derived field of the same name overwrites the base's value.
    for (const FieldInfo* f : type->fields()) fields[f->name] = f->write(c);
  }
  return {{"type", std::string(c.typeName())}, {"enabled", c.enabled()}, {"fields", fields}};
}

Json dumpObject(const GameObject& o) {
  Json components = Json::array();
  for (const auto& c : o.components()) components.push_back(dumpComponent(*c));
  const Transform& t = o.transform();
  return {{"path", o.path()},
          {"name", o.name()},
          {"tag", o.tag()},
          {"layer", Project::current().layerName(o.layer())},
          {"active", o.activeInHierarchy()},
          {"activeSelf", o.activeSelf()},
          {"position", vec3(t.position())},
          {"rotation", vec3(t.eulerAngles())},
          {"scale", vec3(t.lossyScale())},
          {"components", components}};
}
}  // namespace

Json dumpFrame(const Scene& scene, std::uint64_t frame, double time) {
  Json objects = Json::array();
  for (const GameObject* o : scene.objects()) objects.push_back(dumpObject(*o));
  return {{"frame", frame}, {"time", time}, {"scene", scene.name()}, {"objects", objects}};
}

}  // namespace zapt
