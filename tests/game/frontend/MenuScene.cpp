/*
 * Opens the menu, finds objects by their full path and presses their buttons for the tests built
 * on it. A wrong path throws, so the test fails with that path in its message.
 */
#include "game/frontend/MenuScene.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"

namespace zapt::testing {

void MenuScene::openMenu() {
  engine().loadScene("MenuPrincipal");
  tick();
}

void MenuScene::press(const std::string& path) {
  auto* button = object(path).GetComponent<Button>();
  if (!button) throw std::runtime_error(path + " is not a button");
  // Calls the listeners directly, without a pointer event, so hidden buttons respond too.
  button->onClick.Invoke();
}

GameObject& MenuScene::object(const std::string& path) {
  for (GameObject* o : Scene::current()->objects()) {
    if (o->path() == path) return *o;
  }
  throw std::runtime_error("no object " + path);
}

glm::vec3 MenuScene::cameraPosition() { return Camera::main()->transform().position(); }

}  // namespace zapt::testing
