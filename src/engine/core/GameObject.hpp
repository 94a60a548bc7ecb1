#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/KindCast.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeLookups.hpp"

namespace zapt {

class Component;
class Scene;

// A scene object: name, tag, layer, active flag, a transform and its components.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_; }
  // Active itself and every ancestor, and part of the running scene (templates never are).
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  // "Canvas/PowerUp": the names from the root of this object's tree.
  std::string path() const;
  // This object or one of its descendants.
  bool isUnder(const GameObject& ancestor) const;
  // Destroy has been called on it (the object itself goes at the end of the frame).
  bool destroying() const { return destroying_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // A new empty object in the running scene, awake at once.
  static GameObject& Create(std::string name);

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(attach(std::make_unique<T>()));
  }
  // Adds a component built elsewhere (the content loader); it wakes if the object is active.
  Component& attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first active object of the running scene with this name, or this path ("A/B/C").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class Engine;

  void parentChanged();
  void propagateActivation();
  void markAssembled();
  void wake();
  void sleep();
  void componentEnabledChanged(Component& component);
  void markDestroying();
  void removeComponent(Component& component);
  void forgetLookups() const { lookups_.forget(); }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroying_ = false;
  bool live_ = false;       // Awake/OnEnable delivered for the current activation
  bool assembled_ = false;  // set by Scene::wake once the loader or copier is done with it
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  TypeLookups lookups_;  // GetComponent's answers, forgotten whenever the components change
};

// Copies a template or a live object (and its children) into the running scene, named
// "<name>(Clone)". Serialized fields and physics state come along; references inside the copied
// tree point into the copy.
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation);
GameObject* Instantiate(const GameObject& original, Transform* parent);

// Takes effect at the end of the frame, or after `delay` seconds of game time. Twice is harmless.
void Destroy(GameObject* object, double delay = 0);
void Destroy(Component* component, double delay = 0);

}  // namespace zapt

#include "engine/core/Component.hpp"

namespace zapt {

template <class T>
T* GameObject::GetComponent() const {
  return lookups_.get<T>([this]() -> T* {
    for (const auto& c : components_) {
      if (auto* found = kindCast<T>(c.get())) return found;
    }
    return nullptr;
  });
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* t = kindCast<T>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const Transform* child : transform_.children()) {
    if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (const Transform* child : transform_.children()) {
    for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace zapt
