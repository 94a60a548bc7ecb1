/*
 * Builds a small level around the hero template and supplies the helpers its tests share. The
 * constructor runs no frame, so a test can still change the hero before its first one. Contacts
 * are reported straight to the player's handlers, without waiting for the physics.
 */
#include "PlayerScene.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/flow/Pause.hpp"
#include "game/player/Vida_nueva.hpp"

namespace zapt::testing {

// The template stands the hero with its feet on y = -11.5.
PlayerScene::PlayerScene() {
  referee = &make(GameLogic::OBJECT_NAME);
  referee->AddComponent<GameLogic>();
  for (const char* name : {"PowerUp Source", "Quorl Source"}) {
    // Silent at first, so a playing source means the hero started it.
    make(name).AddComponent<AudioSource>().playOnAwake = false;
  }
  GameObject* heartTemplate = Resources::Load<GameObject>("Vida Anim");
  for (int i = 1; i <= 3; ++i) {
    GameObject* heart = Instantiate(*heartTemplate, {-20.0f + 2 * i, 12, -10}, glm::quat(1, 0, 0, 0));
    // The hearts are found by these names, not by the names of their copies.
    heart->setName(Vida_nueva::heartName(i));
  }
  GameObject& floor = make("Suelo");
  floor.setTag("Pared");
  // The box is 2 tall, so its centre sits 1 below the top: -12.5 for a top at -11.5.
  floor.transform().setPosition({0, FLOOR_TOP - 1, -10});
  floor.AddComponent<BoxCollider2D>().setSize({60, 2});
  hero = Instantiate(*Resources::Load<GameObject>("Quorl"));
  // True means running here, not paused.
  Pause::setStoped(true);
}

InputEvents& PlayerScene::input() { return engine().module<InputModule>()->events(); }

void PlayerScene::tickFor(double seconds) {
  // Ends on the first frame that reaches the time, so it may overshoot by part of a frame.
  const double end = Time::time() + seconds;
  while (Time::time() < end) tick();
}

void PlayerScene::touchedBy(const std::string& tag) {
  GameObject& other = make(tag);
  other.setTag(tag);
  // Out of the hero's reach, so the physics adds no contact of its own.
  other.transform().setPosition({40, 40, -11});
  auto& otherCollider = other.AddComponent<CircleCollider2D>();
  const Collision2D collision(*hero->GetComponent<Collider2D>(), otherCollider, {}, glm::vec2(0));
  player().OnCollisionEnter2D(collision);
}

void PlayerScene::rayTouches() {
  GameObject& ray = make("SkillCollider");
  ray.setTag("rayo");
  ray.transform().setPosition({40, 40, -11});
  auto& box = ray.AddComponent<BoxCollider2D>();
  box.setIsTrigger(true);
  player().OnTriggerEnter2D(box);
}

bool PlayerScene::heartThere(const std::string& name) const {
  const GameObject* heart = GameObject::Find(name);
  // A heart being destroyed can still be found by name, but counts as gone.
  return heart && !heart->destroying();
}

int PlayerScene::shotsInFlight() const {
  int count = 0;
  for (const GameObject* object : Scene::current()->objects()) {
    if (object->name() == "balaPeque(Clone)" && !object->destroying()) ++count;
  }
  return count;
}

}  // namespace zapt::testing
