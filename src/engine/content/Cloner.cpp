/*
 * Copies in two passes. The first builds the whole tree of objects and components and records each
 * original with its copy in a map; the second copies the serialized fields with that map at hand.
 * The Instantiate functions go through spawn, which copies into the current scene and renames the
 * copy, then place it where needed and wake it last.
 */
#include "engine/content/Cloner.hpp"

#include <vector>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace zapt {

namespace {

struct CopiedComponent {
  const Component* original;
  Component* copy;
};

GameObject& copyObjects(const GameObject& original, Scene& into, Transform* parent, CloneMap& map,
                        std::vector<CopiedComponent>& components) {
  GameObject& copy = into.create(original.name(), parent);
  map.add(&original, &copy);
  copy.setTag(original.tag());
  copy.setLayer(original.layer());
  copy.SetActive(original.activeSelf());
  const Transform& from = original.transform();
  Transform& to = copy.transform();
  to.setLocalPosition(from.localPosition());
  to.setLocalRotation(from.localRotation());
  to.setLocalScale(from.localScale());
  for (const auto& c : original.components()) {
    // A fresh component comes from the registered factory, not from a copy of the object, so
    // unserialized state starts at its defaults. An unregistered type throws here.
    std::unique_ptr<Component> fresh = ComponentRegistry::of(*c).create();
    fresh->setEnabled(c->enabled());
    Component& added = copy.attach(std::move(fresh));
    map.add(c.get(), &added);
    components.push_back({c.get(), &added});
  }
  // Children come after their parent's copy, because that copy's transform is the parent they are
  // created under.
  for (const Transform* child : from.children()) copyObjects(child->gameObject(), into, &to, map, components);
  return copy;
}

}  // namespace

GameObject& cloneTree(const GameObject& original, Scene& into, Transform* parent) {
  CloneMap map;
  std::vector<CopiedComponent> components;
  GameObject& copy = copyObjects(original, into, parent, map, components);
  // Fields wait until the map is complete: a component may refer to a child or sibling that is
  // created after it.
  for (const CopiedComponent& c : components) {
    for (const FieldInfo* f : ComponentRegistry::of(*c.original).fields()) f->copy(*c.original, *c.copy, map);
  }
  return copy;
}

namespace {
// Throws when no scene is running, so the callers can use Scene::current() without a check.
GameObject& spawn(const GameObject& original, Transform* parent) {
  Scene* scene = Scene::current();
  if (!scene) throw std::logic_error("Instantiate with no running scene");
  GameObject& copy = cloneTree(original, *scene, parent);
  copy.setName(original.name() + "(Clone)");
  return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original) {
  GameObject& copy = spawn(original, nullptr);
  // The copy has no parent, so its copied local values are replaced by the original's world pose.
  // An original at local (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0) gives a copy
  // at (11, 0, 0).
  copy.transform().setPosition(original.transform().position());
  copy.transform().setRotation(original.transform().rotation());
  Scene::current()->wake(copy);
  return &copy;
}

GameObject* Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation) {
  GameObject& copy = spawn(original, nullptr);
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  Scene::current()->wake(copy);
  return &copy;
}

// Here the local values stay, so the copy sits relative to its new parent as the original does to
// its own.
GameObject* Instantiate(const GameObject& original, Transform* parent) {
  GameObject& copy = spawn(original, parent);
  Scene::current()->wake(copy);
  return &copy;
}

}  // namespace zapt
