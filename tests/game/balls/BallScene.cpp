/*
 * Builds balls, walls and shots for the ball tests at one shared depth of -11, and finds them or
 * waits for them to go. Balls are copies of loaded templates, while walls and shots are put
 * together from a tag and a box collider. A ball gets its size before its first frame runs.
 */
#include "BallScene.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace zapt::testing {

GameObject& BallScene::ball(glm::vec2 at, float size, const std::string& templatePath) {
  GameObject* tmpl = Resources::Load<GameObject>(templatePath);
  // Fails with the path in the message rather than dereferencing null below.
  if (!tmpl) throw std::runtime_error("no ball template " + templatePath);
  GameObject& copy = *Instantiate(*tmpl, {at, -11}, glm::quat(1, 0, 0, 0));
  copy.transform().setLocalScale({size, size, 1});
  return copy;
}

GameObject& BallScene::hangingBall(glm::vec2 at, float size) {
  GameObject& hanging = ball(at, size);
  body(hanging).setGravityScale(0);
  return hanging;
}

GameObject& BallScene::wall(glm::vec2 at, glm::vec2 size) {
  GameObject& w = make("Wall");
  w.setTag("Pared");
  w.transform().setPosition({at, -11});
  w.AddComponent<BoxCollider2D>().setSize(size);
  return w;
}

GameObject& BallScene::shot(glm::vec2 at, const std::string& tag) {
  GameObject& s = make("Shot");
  s.setTag(tag);
  s.transform().setPosition({at, -11});
  auto& box = s.AddComponent<BoxCollider2D>();
  box.setSize({0.2f, 1});
  box.setIsTrigger(true);
  return s;
}

std::vector<Pelota*> BallScene::balls() {
  std::vector<Pelota*> found;
  for (GameObject* o : GameObject::FindGameObjectsWithTag("Pelota")) {
    if (auto* p = o->GetComponent<Pelota>(); p && !o->destroying()) found.push_back(p);
  }
  return found;
}

bool BallScene::tickUntilGone(const Ref<GameObject>& object, int maxFrames) {
  // An object already gone costs no frame, and the wait ends as soon as the reference turns empty.
  for (int i = 0; i < maxFrames && object; ++i) tick();
  return !object;
}

}  // namespace zapt::testing
