#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/KindCast.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeKey.hpp"

namespace zapt {

class Component;
class GameObject;
class Transform;

// The objects of one loaded scene, in creation order. The running scene is the one the engine
// ticks; templates live in a scene of their own that never runs.
class Scene {
 public:
  Scene(std::string name, int buildIndex, bool running);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Frees every object without callbacks (the engine unloads a running scene first).
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool running() const { return running_; }

  // A new object, not yet awake: the caller wakes it once it is complete.
  GameObject& create(std::string name, Transform* parent = nullptr);
  // Awake/OnEnable for a finished tree that was created active.
  void wake(GameObject& root);
  std::vector<GameObject*> objects() const;
  // The same without a copy, for the frame's walks: `visit` sees each object there is when the walk
  // starts; objects made meanwhile wait for the next walk. (Objects only go at the end of a frame.)
  template <class F>
  void forEachObject(F&& visit) const {
    const size_t count = owned_.size();
    for (size_t i = 0; i < count; ++i) visit(*owned_[i]);
  }
  // The first object, in creation order, that `matches` (which must not add or remove objects).
  template <class P>
  GameObject* firstObject(P&& matches) const {
    for (const auto& o : owned_) {
      if (matches(*o)) return o.get();
    }
    return nullptr;
  }
  std::vector<GameObject*> roots() const;
  GameObject* findRoot(std::string_view name, bool activeOnly) const;
  // Every component of type T (or derived from it), active or not, in object creation order. The
  // modules ask for their kind every frame, so the answer is kept until an object or a component is
  // added or removed.
  template <class T>
  std::vector<T*> componentsOf() const;

  // Due after `delay` seconds of game time (0: at the end of this frame).
  void scheduleDestroy(GameObject& object, double delay);
  void scheduleDestroy(Component& component, double delay);
  // Frame step 7: destroys whatever is due at game time `now`, with OnDisable and OnDestroy.
  void applyDueDestroys(double now);
  // Destroys every object with its callbacks (a scene change).
  void unload();

  // The scene the engine runs now; Find and Instantiate work on it.
  static Scene* current();
  static void setCurrent(Scene* scene);

 private:
  friend class GameObject;
  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double at;
  };
  void destroyNow(GameObject& object);
  // Sleep and OnDestroy for each root's tree in turn, then one pass frees them all.
  void destroyAll(const std::vector<GameObject*>& roots);
  void runDestroyCallbacks(const std::vector<GameObject*>& postOrder);
  void destroyNow(Component& component);
  void free(const std::vector<GameObject*>& postOrder);

  std::string name_;
  int buildIndex_;
  bool running_;
  // Objects or components came or went: the kept answers of componentsOf are stale.
  void changed() { ++version_; }

  struct KindCache {
    std::uint64_t version = 0;
    std::vector<void*> items;  // the T* of each component, as the cast gave it
  };

  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<PendingDestroy> pending_;
  std::uint64_t version_ = 1;
  mutable std::unordered_map<const void*, KindCache> kinds_;
};

template <class T>
std::vector<T*> Scene::componentsOf() const {
  KindCache& kind = kinds_[typeKey<T>()];
  if (kind.version != version_) {
    kind.items.clear();
    for (const auto& object : owned_) {
      for (const auto& c : object->components()) {
        if (T* t = kindCast<T>(c.get())) kind.items.push_back(t);
      }
    }
    kind.version = version_;
  }
  std::vector<T*> found;
  found.reserve(kind.items.size());
  for (void* item : kind.items) found.push_back(static_cast<T*>(item));
  return found;
}

}  // namespace zapt
