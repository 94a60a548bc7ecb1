/*
 * Sets up the Box2D world with its filter, listener and ground body.
 */
#include "engine/physics/PhysicsWorld.hpp"

namespace zapt {

PhysicsWorld::PhysicsWorld(glm::vec2 gravity) : world_(b2Vec2(gravity.x, gravity.y)) {
  world_.SetAllowSleeping(false);
  world_.SetContactFilter(&filter_);
  world_.SetContactListener(&events_);
  // A default definition makes a static body at the origin.
  b2BodyDef ground;
  ground_ = world_.CreateBody(&ground);
}

glm::vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

}  // namespace zapt
