/*
 * Owns the simulation and advances it in fixed steps over the registered colliders and bodies. A
 * step refreshes colliders, prepares bodies, runs Box2D, lets bodies take up the result, and then
 * delivers the gathered contacts. Handlers therefore run outside Step, during which Box2D locks
 * its world against changes. Unloading a scene releases its colliders and bodies but keeps the
 * simulation.
 */
#include "engine/physics/Physics2D.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Project.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace zapt {

namespace {
Physics2D* running = nullptr;
}  // namespace

Physics2D::Physics2D(Engine& engine)
    : simulation_(std::make_unique<PhysicsWorld>(engine.project().gravity())) {
  running = this;
}

Physics2D::~Physics2D() {
  // running is still set here, so stopSimulating can find this instance and leave its list. It is
  // cleared afterwards only if no newer instance has taken its place.
  releaseAll();
  if (running == this) running = nullptr;
}

Physics2D& Physics2D::current() {
  if (!running) throw std::logic_error("no 2D physics is running");
  return *running;
}

Physics2D* Physics2D::find() { return running; }

glm::vec2 Physics2D::gravity() {
  if (!running) return Project::current().gravity();
  return running->simulation_->gravity();
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  current().simulation_->filter().ignore(a, b, ignore);
  // Contacts that already exist are flagged for filtering again, so the new setting also reaches a
  // pair that is touching now.
  a.refilter();
  b.refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
  return current().simulation_->filter().ignored(a, b);
}

void Physics2D::fixedStep(double dt) {
  const auto step = static_cast<float>(dt);
  for (Collider2D* collider : colliders_) collider->refresh();
  const glm::vec2 g = simulation_->gravity();
  for (Rigidbody2D* body : bodies_) body->beforeStep(step, g);
  simulation_->world().Step(step, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  for (Rigidbody2D* body : bodies_) body->afterStep();
  simulation_->events().dispatch();
}

void Physics2D::sceneUnloading() {
  releaseAll();
  // Gathered contacts and ignored pairs hold plain collider addresses, so neither may outlast the
  // scene.
  simulation_->events().clear();
  simulation_->filter().clear();
}

// Both loops walk copies: stopSimulating erases the collider from colliders_ through remove, which
// would invalidate iteration over the list itself.
void Physics2D::releaseAll() {
  // Shapes first, so no body goes with fixtures that a collider still counts as its own.
  for (Collider2D* collider : std::vector<Collider2D*>(colliders_)) collider->stopSimulating();
  for (Rigidbody2D* body : std::vector<Rigidbody2D*>(bodies_)) body->releaseBody(false);
}

void Physics2D::remove(Rigidbody2D& body) { std::erase(bodies_, &body); }

void Physics2D::remove(Collider2D& collider) { std::erase(colliders_, &collider); }

void Physics2D::forget(const Collider2D& collider) { simulation_->filter().forget(collider); }

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::Physics2D, 20);
