/*
 * Owns a scene's objects and takes them apart in stages, so that callbacks run while the objects
 * they may reach still exist. A destroy request waits in a queue of weak handles until
 * applyDueDestroys finds it due. An object then goes through destroyAll, which runs the callbacks
 * tree by tree and afterwards hands the collected objects to free, while a component is removed by
 * its own object. Creating or freeing objects also raises the version that outdates the lists kept
 * by componentsOf.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"

namespace zapt {

namespace {
Scene* currentScene = nullptr;

// Children land before their parent: a root A with children B and C gives B, C, A.
void collectPostOrder(GameObject& object, std::vector<GameObject*>& out) {
  for (Transform* child : object.transform().children()) collectPostOrder(child->gameObject(), out);
  out.push_back(&object);
}

void collectParentFirst(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) collectParentFirst(child->gameObject(), out);
}
}  // namespace

Scene* Scene::current() { return currentScene; }
void Scene::setCurrent(Scene* scene) { currentScene = scene; }

Scene::Scene(std::string name, int buildIndex, bool running)
    : name_(std::move(name)), buildIndex_(buildIndex), running_(running) {}

Scene::~Scene() {
  std::vector<GameObject*> order;
  for (GameObject* root : roots()) collectPostOrder(*root, order);
  free(order);
  // Without this, current() would go on returning a pointer to a dead scene.
  if (currentScene == this) currentScene = nullptr;
}

GameObject& Scene::create(std::string name, Transform* parent) {
  changed();
  owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *owned_.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

void Scene::wake(GameObject& root) {
  root.markAssembled();
  root.propagateActivation();
}

// The list is a snapshot, so creating objects while walking it cannot invalidate the walk.
std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> all;
  all.reserve(owned_.size());
  for (const auto& o : owned_) all.push_back(o.get());
  return all;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> result;
  for (const auto& o : owned_) {
    if (!o->transform().parent()) result.push_back(o.get());
  }
  return result;
}

GameObject* Scene::findRoot(std::string_view name, bool activeOnly) const {
  for (const auto& o : owned_) {
    if (o->transform().parent() || o->name() != name) continue;
    if (!activeOnly || o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

// Without a delay the object is marked at once and further requests return early. A delayed
// request leaves it unmarked, so it can be queued twice; the entry left over then reads null and
// is dropped. A negative delay counts as zero.
void Scene::scheduleDestroy(GameObject& object, double delay) {
  if (object.destroying()) return;
  if (delay <= 0) object.markDestroying();
  pending_.push_back({&object, nullptr, Time::time() + std::max(0.0, delay)});
}

void Scene::scheduleDestroy(Component& component, double delay) {
  if (delay <= 0) component.destroyPending_ = true;
  pending_.push_back({nullptr, &component, Time::time() + std::max(0.0, delay)});
}

// Due entries are moved out of the queue before any callback runs, because OnDestroy can append to
// the queue. The passes repeat until one destroys nothing. If an earlier entry of the same pass
// already freed a target, its handle reads null and it is skipped.
void Scene::applyDueDestroys(double now) {
  // OnDestroy may destroy more; those go in the same pass.
  for (bool any = true; any;) {
    any = false;
    std::vector<PendingDestroy> due;
    std::erase_if(pending_, [&](PendingDestroy& p) {
      if (!p.object && !p.component) return true;  // already gone
      if (!GameTime::reached(now, p.at)) return false;
      due.push_back(p);
      return true;
    });
    for (PendingDestroy& p : due) {
      if (GameObject* o = p.object.get()) {
        destroyNow(*o);
        any = true;
      } else if (Component* c = p.component.get()) {
        destroyNow(*c);
        any = true;
      }
    }
  }
}

void Scene::destroyNow(Component& component) { component.gameObject().removeComponent(component); }

void Scene::destroyNow(GameObject& object) { destroyAll({&object}); }

// Every object is marked first, so a callback that destroys one of them again is ignored. For the
// order B, C, A, sleep then runs A, C, B and OnDestroy runs B, C, A.
void Scene::runDestroyCallbacks(const std::vector<GameObject*>& order) {
  for (GameObject* o : order) o->markDestroying();
  for (auto it = order.rbegin(); it != order.rend(); ++it) (*it)->sleep();
  for (GameObject* o : order) {
    for (const auto& c : o->components()) {
      // Components that never woke get no OnDestroy, and the flag is set before the call so it
      // cannot be delivered twice.
      if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
      }
    }
  }
}

void Scene::free(const std::vector<GameObject*>& postOrder) {
  // One pass takes the objects out of the scene, whatever their number.
  std::unordered_set<const GameObject*> leaving(postOrder.begin(), postOrder.end());
  // Holds ownership between leaving owned_ and being deleted, which lets the deletion order differ
  // from creation order.
  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> taken;
  std::erase_if(owned_, [&](std::unique_ptr<GameObject>& p) {
    if (!leaving.count(p.get())) return false;
    taken.emplace(p.get(), std::move(p));
    return true;
  });
  // Children go before their parents, so each leaves a live parent behind, and the last child
  // first, so each leaves its parent's list from the end: the reverse of a parent-first walk.
  std::vector<GameObject*> parentFirst;
  parentFirst.reserve(postOrder.size());
  for (GameObject* o : postOrder) {
    const Transform* parent = o->transform().parent();
    // Only the top of each leaving tree starts a walk; its descendants are reached from there. B,
    // C, A becomes A, B, C, which is deleted as C, B, A.
    if (!parent || !leaving.count(&parent->gameObject())) collectParentFirst(*o, parentFirst);
  }
  for (auto it = parentFirst.rbegin(); it != parentFirst.rend(); ++it) taken.erase(*it);
  changed();
}

void Scene::destroyAll(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> order;
  for (GameObject* root : roots) {
    const size_t start = order.size();
    collectPostOrder(*root, order);
    // Passes only this root's slice: after a tree of three objects, a tree of two occupies
    // positions 3 and 4.
    runDestroyCallbacks({order.begin() + static_cast<std::ptrdiff_t>(start), order.end()});
  }
  free(order);
}

void Scene::unload() {
  pending_.clear();
  destroyAll(roots());
}

}  // namespace zapt
