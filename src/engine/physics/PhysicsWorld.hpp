#pragma once
#include <box2d/box2d.h>

#include <glm/vec2.hpp>

#include "engine/physics/CollisionFilter.hpp"
#include "engine/physics/ContactEvents.hpp"

namespace zapt {

// The Box2D world behind Physics2D, with the filter and the listener it keeps pointers to (so they
// outlive it) and the fixed body the joints that freeze axes hold on to.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(glm::vec2 gravity);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  b2World& world() { return world_; }
  b2Body& ground() { return *ground_; }
  CollisionFilter& filter() { return filter_; }
  ContactEvents& events() { return events_; }
  glm::vec2 gravity() const;

 private:
  CollisionFilter filter_;
  ContactEvents events_;
  b2World world_;
  b2Body* ground_;
};

}  // namespace zapt
