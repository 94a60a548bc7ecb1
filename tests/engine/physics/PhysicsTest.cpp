/*
 * Builds the floors and balls the physics tests share, each with a probe, and advances frames
 * until that probe reports a collision or a step.
 */
#include "PhysicsTest.hpp"

namespace zapt::testing {

GameObject& PhysicsTest::floor(float top, float width, const std::string& name) {
  GameObject& floor = make(name);
  // The box is one unit high, so its centre lies half a unit below the top: top -3 gives y = -3.5.
  floor.transform().setPosition({0, top - 0.5f, 0});
  floor.AddComponent<BoxCollider2D>().setSize({width, 1});
  floor.AddComponent<PhysicsProbe>();
  return floor;
}

GameObject& PhysicsTest::ball(glm::vec2 at, float radius, float bounciness, const std::string& name) {
  GameObject& ball = make(name);
  ball.transform().setPosition({at, 0});
  ball.AddComponent<Rigidbody2D>();
  CircleCollider2D& circle = ball.AddComponent<CircleCollider2D>();
  circle.setRadius(radius);
  circle.setSharedMaterial({0.4f, bounciness});
  ball.AddComponent<PhysicsProbe>();
  return ball;
}

PhysicsProbe& PhysicsTest::probe(GameObject& object) { return *object.GetComponent<PhysicsProbe>(); }

Rigidbody2D& PhysicsTest::body(GameObject& object) { return *object.GetComponent<Rigidbody2D>(); }

bool PhysicsTest::tickUntilCollision(PhysicsProbe& probe, int maxFrames) {
  for (int i = 0; i < maxFrames && probe.collisions.empty(); ++i) tick();
  return !probe.collisions.empty();
}

// A 1/60 s frame is shorter than a step, so the frame that raises the count has run exactly one.
void PhysicsTest::tickOneStep(PhysicsProbe& probe) {
  const int before = probe.fixedSteps;
  while (probe.fixedSteps == before) tick();
}

}  // namespace zapt::testing
