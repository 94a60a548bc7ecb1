/*
 * Keeps objects, their components and the activation callbacks in step. live_ records the
 * activation state last acted on; SetActive() and reparenting lead to propagateActivation(), which
 * compares it with activeInHierarchy() and calls wake() or sleep() on a change, then visits the
 * children. A component's flags are set before its callback runs, so a callback that re-enters
 * this code sees the new state and does not trigger the same call twice.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

namespace zapt {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Components go one at a time, last added first, and lookups are dropped before each so that a
  // destructor does not get a stale cached answer.
  while (!components_.empty()) {
    forgetLookups();
    components_.pop_back();
  }
  forgetLookups();
  transform_.detach();
}

bool GameObject::activeInHierarchy() const {
  // Active means the object and all its ancestors are active and the scene is running; one
  // inactive parent is enough to make it false.
  if (!active_ || !scene_->running()) return false;
  const Transform* parent = transform_.parent();
  return !parent || parent->gameObject().activeInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  propagateActivation();
}

void GameObject::parentChanged() { propagateActivation(); }

void GameObject::markAssembled() {
  // Until this is set, propagateActivation() returns at once, so parenting and SetActive() during
  // assembly cause no callbacks.
  assembled_ = true;
  for (Transform* child : transform_.children()) child->gameObject().markAssembled();
}

GameObject& GameObject::Create(std::string name) {
  Scene* scene = Scene::current();
  if (!scene) throw std::logic_error("GameObject::Create with no running scene");
  GameObject& object = scene->create(std::move(name));
  scene->wake(object);
  return object;
}

void GameObject::propagateActivation() {
  if (!assembled_) return;
  const bool now = activeInHierarchy();
  if (now != live_) {
    live_ = now;
    if (now) {
      wake();
    } else {
      sleep();
    }
  }
  // Copy: a callback may reparent children.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) child->gameObject().propagateActivation();
}

void GameObject::wake() {
  // The size and live_ are read again on each pass, because Awake or OnEnable may add components
  // or deactivate this object.
  for (size_t i = 0; i < components_.size() && live_; ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    // Awake may have switched the component off, deactivated the object, or toggled enabled and so
    // already received OnEnable. Each case is checked again here.
    if (c.enabled_ && !c.live_ && live_) {
      c.live_ = true;
      c.OnEnable();
    }
  }
}

void GameObject::sleep() {
  live_ = false;
  // Sequences under this object stop before the first OnDisable runs.
  Engine::current().sequences().stopAllUnder(*this);
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.live_) {
      c.live_ = false;
      c.OnDisable();
    }
  }
}

void GameObject::componentEnabledChanged(Component& c) {
  // On an object that is not live only the enabled flag changes; wake() reads it when the object
  // comes up.
  if (!live_ || c.destroyed_) return;
  if (c.enabled_ && !c.live_) {
    c.live_ = true;
    c.OnEnable();
  } else if (!c.enabled_ && c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
  forgetLookups();
  scene_->changed();
  transform_.noteMove();
  Component& added = *components_.back();
  // On a live object Awake and OnEnable run before attach() returns. Otherwise they wait for
  // wake().
  if (live_) {
    added.awoken_ = true;
    added.Awake();
    if (added.enabled_ && live_ && !added.live_) {
      added.live_ = true;
      added.OnEnable();
    }
  }
  return added;
}

void GameObject::removeComponent(Component& component) {
  if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  // OnDestroy goes only to components that had Awake, and destroyed_ keeps it from being sent
  // twice.
  if (component.awoken_ && !component.destroyed_) {
    component.destroyed_ = true;
    component.OnDestroy();
  }
  Engine::current().sequences().stopAll(component);
  // Searched for after the callbacks, since one that adds or removes components would invalidate
  // an earlier iterator.
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& c) { return c.get() == &component; });
  forgetLookups();
  if (it != components_.end()) components_.erase(it);
  // Repeated because the destructor run by erase() may have looked components up again. From here
  // on the component reference is dangling.
  forgetLookups();
  scene_->changed();
  transform_.noteMove();
}

void GameObject::markDestroying() {
  destroying_ = true;
  for (Transform* child : transform_.children()) child->gameObject().markDestroying();
}

std::string GameObject::path() const {
  const Transform* parent = transform_.parent();
  return parent ? parent->gameObject().path() + "/" + name_ : name_;
}

bool GameObject::isUnder(const GameObject& ancestor) const {
  // The walk starts at the object itself, so an object counts as being under itself.
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (&t->gameObject() == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Scene* scene = Scene::current();
  if (!scene) return nullptr;
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    // "UI/Panel/Title" looks for the root "UI" and then for "Panel/Title" below it. A match that
    // is inactive in the hierarchy gives null.
    GameObject* root = scene->findRoot(nameOrPath.substr(0, slash), true);
    Transform* found = root ? root->transform().Find(nameOrPath.substr(slash + 1)) : nullptr;
    return found && found->gameObject().activeInHierarchy() ? &found->gameObject() : nullptr;
  }
  return scene->firstObject(
      [&](const GameObject& o) { return o.name() == nameOrPath && o.activeInHierarchy(); });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  Scene* scene = Scene::current();
  if (!scene) return nullptr;
  return scene->firstObject([&](const GameObject& o) { return o.tag() == tag && o.activeInHierarchy(); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  if (Scene* scene = Scene::current()) {
    scene->forEachObject([&](GameObject& o) {
      if (o.tag() == tag && o.activeInHierarchy()) found.push_back(&o);
    });
  }
  return found;
}

void Destroy(GameObject* object, double delay) {
  // Null is ignored, and so is an object whose scene is not running.
  if (object && object->scene().running()) object->scene().scheduleDestroy(*object, delay);
}

void Destroy(Component* component, double delay) {
  if (component) component->gameObject().scene().scheduleDestroy(*component, delay);
}

}  // namespace zapt
