#include "engine/physics/Physics2D.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Project.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace zapt {

namespace {
Physics2D* running = nullptr;

b2Vec2 gravityOf(const Project& project) { return {project.gravity().x, project.gravity().y}; }
}  // namespace

Physics2D::Physics2D(Engine& engine) : world_(gravityOf(engine.project())) {
  world_.SetAllowSleeping(false);
  world_.SetContactFilter(&filter_);
  world_.SetContactListener(&events_);
  b2BodyDef ground;
  ground_ = world_.CreateBody(&ground);
  running = this;
}

Physics2D::~Physics2D() {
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
  const b2Vec2 g = running->world_.GetGravity();
  return {g.x, g.y};
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  current().filter_.ignore(a, b, ignore);
  a.refilter();
  b.refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
  return current().filter_.ignored(a, b);
}

void Physics2D::fixedStep(double dt) {
  const auto step = static_cast<float>(dt);
  for (Collider2D* collider : colliders_) collider->refresh();
  for (Rigidbody2D* body : bodies_) body->beforeStep(step, world_.GetGravity());
  world_.Step(step, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : bodies_) body->afterStep();
  events_.dispatch();
}

void Physics2D::sceneUnloading() {
  releaseAll();
  events_.clear();
  filter_.clear();
}

void Physics2D::releaseAll() {
  // Shapes first, so no body goes with fixtures that a collider still counts as its own.
  for (Collider2D* collider : std::vector<Collider2D*>(colliders_)) collider->stopSimulating();
  for (Rigidbody2D* body : std::vector<Rigidbody2D*>(bodies_)) body->releaseBody(false);
}

void Physics2D::remove(Rigidbody2D& body) { std::erase(bodies_, &body); }

void Physics2D::remove(Collider2D& collider) { std::erase(colliders_, &collider); }

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::Physics2D, 20);
