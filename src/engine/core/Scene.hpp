#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"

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
  std::vector<GameObject*> roots() const;
  GameObject* findRoot(std::string_view name, bool activeOnly) const;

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
  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double at;
  };
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void free(const std::vector<GameObject*>& postOrder);

  std::string name_;
  int buildIndex_;
  bool running_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<PendingDestroy> pending_;
};

}  // namespace zapt
