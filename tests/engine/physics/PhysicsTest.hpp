#pragma once
#include "PhysicsProbe.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// An engine with small physics scenes built in code: floors, balls, probes.
class PhysicsTest : public EngineTest {
 protected:
  // A static box whose top lies at `top`.
  GameObject& floor(float top = 0, float width = 40, const std::string& name = "Floor");
  // A dynamic ball with a circle collider and a probe.
  GameObject& ball(glm::vec2 at, float radius = 0.5f, float bounciness = 0, const std::string& name = "Ball");
  static PhysicsProbe& probe(GameObject& object);
  static Rigidbody2D& body(GameObject& object);
  static glm::vec2 position(GameObject& object) { return glm::vec2(object.transform().position()); }
  // Frames of 1/60 s until the probe has seen a collision; false if none came within `maxFrames`.
  bool tickUntilCollision(PhysicsProbe& probe, int maxFrames = 600);
  // Frames until the probe's next fixed step has run.
  void tickOneStep(PhysicsProbe& probe);
  static float g() { return 9.81f; }
};

}  // namespace zapt::testing
