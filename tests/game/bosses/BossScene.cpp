/*
 * Builds the small boss stage the boss tests run in and gives them copies of bosses and minions to
 * place in it. The constructor replaces the running scene and plays one frame, so a test finds the
 * stage already started. The lookups read the live scene on each call and leave out objects that
 * are being destroyed.
 */
#include "BossScene.hpp"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/content/Resources.hpp"
#include "engine/core/Scene.hpp"

namespace zapt::testing {

namespace {
// Throws when the template is missing, so that a wrong path fails with its name and not on a null
// pointer.
GameObject& copyOf(const std::string& path, glm::vec3 at) {
  GameObject* tmpl = Resources::Load<GameObject>(path);
  if (!tmpl) throw std::runtime_error("no template " + path);
  return *Instantiate(*tmpl, at, glm::quat(1, 0, 0, 0));
}
}  // namespace

BossScene::BossScene() {
  engine().replaceScene(Json::parse(R"({
    "name": "BossStage",
    "objects": [
      {"template": "StartEnd"},
      {"template": "bosses/MinionSource"},
      {"name": "Generador", "components": [{"type": "RandomGenerator"}]},
      {
        "name": "Canvas", "layer": "UI",
        "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
        "children": [{"template": "ui/ScoreLabel"}, {"template": "ui/LifeBar"}]
      }
    ]
  })"),
                        "boss-stage", -1);
  tick();
}

GameObject& BossScene::boss(glm::vec2 at, const std::string& templatePath) {
  GameObject& copy = copyOf(templatePath, {at, -11.82f});
  body(copy).setGravityScale(0);
  return copy;
}

GameObject& BossScene::minionAt(glm::vec2 at, float size, bool hanging) {
  GameObject& copy = copyOf("bosses/minion_bomba", {at, -11});
  // The size goes into x and y alone; tests that weigh or split minions depend on it.
  copy.transform().setLocalScale({size, size, 1});
  if (hanging) body(copy).setGravityScale(0);
  return copy;
}

std::vector<minion*> BossScene::minions() {
  std::vector<minion*> found;
  for (GameObject* o : GameObject::FindGameObjectsWithTag("Pelota")) {
    if (auto* m = o->GetComponent<minion>(); m && !o->destroying()) found.push_back(m);
  }
  return found;
}

std::vector<GameObject*> BossScene::named(const std::string& name) {
  std::vector<GameObject*> found;
  for (GameObject* o : Scene::current()->objects()) {
    if (o->name() == name && !o->destroying()) found.push_back(o);
  }
  return found;
}

// The shot is placed at the target's centre as it is now. The last tick lets the destroyed shot
// leave before the caller looks at the scene.
void BossScene::touch(const GameObject& target, const std::string& tag) {
  GameObject& s = shot(position(target), tag);
  // A frame of 1/60 s does not always hold a physics step of 0.02 s; two always do.
  tick(2);
  Destroy(&s);
  tick();
}

}  // namespace zapt::testing
