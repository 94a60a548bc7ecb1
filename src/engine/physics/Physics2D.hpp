#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.hpp"

namespace zapt {

class Collider2D;
class Engine;
class PhysicsWorld;
class Rigidbody2D;

// The 2D world: one Box2D world with the project's gravity, stepped once per fixed step after the
// components' FixedUpdate, then the contacts that began in the step are delivered.
//
// Integration. Box2D integrates velocity first, then position, so on its own a body thrown up at
// sqrt(2 g h) peaks about v dt / 2 short of h (2 % at h = 5, dt = 0.02). A dynamic body in free
// flight therefore takes half of the step's gravity before Box2D's step and half after it (Box2D's
// own full kick is offset by the first half), which makes positions and velocities land exactly on
// the throw's parabola at every step. A body touching a solid shape when the step begins is left to
// Box2D alone, so a body at rest reads a velocity of 0; in the step it lands it still takes the
// second half, so a ball that lands without bouncing reads g dt / 2 downwards in its handler.
//
// Bounces. Box2D drops restitution below an approach speed of 1 m/s; here every approach keeps the
// combined bounciness (RESTITUTION_THRESHOLD), so a slow ball bounces exactly as a fast one. Bodies
// never sleep: a moved static collider or a layer change must reach every body at once.
class Physics2D : public EngineModule {
 public:
  static constexpr int VELOCITY_ITERATIONS = 8;
  static constexpr int POSITION_ITERATIONS = 3;
  static constexpr float RESTITUTION_THRESHOLD = 0.0f;
  // The editor's default angular drag of a body.
  static constexpr float ANGULAR_DAMPING = 0.05f;

  explicit Physics2D(Engine& engine);
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;
  ~Physics2D() override;

  // The running engine's world; throws std::logic_error when none runs.
  static Physics2D& current();
  static Physics2D* find();
  static glm::vec2 gravity();
  // Keeps the two colliders from touching each other (or lets them again), from the next step.
  static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

  void fixedStep(double dt) override;
  void sceneUnloading() override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  PhysicsWorld& simulation() { return *simulation_; }
  void add(Rigidbody2D& body) { bodies_.push_back(&body); }
  void remove(Rigidbody2D& body);
  void add(Collider2D& collider) { colliders_.push_back(&collider); }
  void remove(Collider2D& collider);
  void forget(const Collider2D& collider);
  void releaseAll();

  std::unique_ptr<PhysicsWorld> simulation_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
};

}  // namespace zapt
