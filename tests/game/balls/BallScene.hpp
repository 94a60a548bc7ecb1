#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/balls/Pelota.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// Small play fields built in code around the game's real ball templates.
class BallScene : public GameTest {
 protected:
  // A copy of a stage's ball template; its start runs on the next frame.
  GameObject& ball(glm::vec2 at, float size = 1, const std::string& templatePath = "Pelota1");
  // A ball that hangs where it is put until something moves it.
  GameObject& hangingBall(glm::vec2 at, float size = 1);
  // A static box tagged "Pared" centred at `at`.
  GameObject& wall(glm::vec2 at, glm::vec2 size);
  // A static trigger box carrying `tag`, as the shots are.
  GameObject& shot(glm::vec2 at, const std::string& tag = "Flecha");
  // Every live object of the running scene tagged "Pelota" with a Pelota on it.
  static std::vector<Pelota*> balls();
  static Rigidbody2D& body(GameObject& object) { return *object.GetComponent<Rigidbody2D>(); }
  static glm::vec2 position(const GameObject& object) { return glm::vec2(object.transform().position()); }
  // Frames until `object` has gone; false if it is still there after `maxFrames`.
  bool tickUntilGone(const Ref<GameObject>& object, int maxFrames = 120);
};

}  // namespace zapt::testing
