/*
 * Helpers for tests that play a loaded scene with the keyboard: they feed keys to the engine's
 * input, run frames, fake contacts with the hero and list the objects in the scene. A scene must
 * be loaded before the hero or the object lists are asked for.
 */
#include "KeyboardLevel.hpp"

#include <algorithm>

#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"

namespace zapt::testing {

void KeyboardLevel::load(const std::string& scene) { engine().loadScene(scene); }

// Requires a tagged hero in the scene, as the result is dereferenced unchecked.
GameObject& KeyboardLevel::hero() const { return *GameObject::FindWithTag("Player"); }

InputEvents& KeyboardLevel::input() { return engine().module<InputModule>()->events(); }

void KeyboardLevel::press(Key key) {
  input().keyDown(key);
  tick();
  input().keyUp(key);
  tick();
}

void KeyboardLevel::tickFor(double seconds) {
  // The small tolerance in the loop keeps rounding in the summed frame times from adding a frame.
  const double end = Time::time() + seconds;
  while (Time::time() < end - 1e-9) tick();
}

GameObject& KeyboardLevel::touchedBy(const std::string& tag, const std::string& name) {
  GameObject& other = make(name);
  other.setTag(tag);
  // Far from the hero, so the contact is the one reported by hand below.
  other.transform().setPosition({40, 40, -11});
  auto& otherCollider = other.AddComponent<CircleCollider2D>();
  const Collision2D collision(*hero().GetComponent<Collider2D>(), otherCollider, {}, glm::vec2(0));
  // All the hero's components hear of the contact, not just one.
  for (Component* c : hero().GetComponents<Component>()) c->OnCollisionEnter2D(collision);
  return other;
}

// Frame by frame, so a shot that comes and goes within the frames is counted too. Objects are told
// apart by weak handles: a new one may take the place in memory of one just gone.
std::vector<std::string> KeyboardLevel::spawnedOver(int frames) {
  std::vector<Ref<GameObject>> seen;
  const auto known = [&seen](GameObject* o) {
    return std::any_of(seen.begin(), seen.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
  };
  // Objects already in the scene are marked as seen, so they are not reported.
  for (GameObject* o : Scene::current()->objects()) seen.emplace_back(o);
  std::vector<std::string> names;
  for (int i = 0; i < frames; ++i) {
    tick();
    for (GameObject* o : Scene::current()->objects()) {
      if (known(o)) continue;
      seen.emplace_back(o);
      // Children are marked as seen but left out, so a new object counts once however many parts
      // it has.
      if (!o->transform().parent()) names.push_back(o->name());
    }
  }
  return names;
}

std::vector<GameObject*> KeyboardLevel::named(const std::string& name) {
  std::vector<GameObject*> found;
  for (GameObject* o : Scene::current()->objects()) {
    // Objects on their way out are still listed by the scene.
    if (o->name() == name && !o->destroying()) found.push_back(o);
  }
  return found;
}

}  // namespace zapt::testing
