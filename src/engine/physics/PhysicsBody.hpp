#pragma once
#include <box2d/box2d.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.hpp"

namespace zapt {

// A Box2D body and the pose it last agreed on with its object's transform. The body's frame is the
// object's world position in x and y and its angle about z; a transform written by code since the
// last agreement teleports the body, and the simulation's moves are written back (z kept).
class PhysicsBody {
 public:
  enum class Pull {
    Unchanged,
    Moved,       // teleported; shapes built against the old pose still fit
    Reoriented,  // the rotation changed beyond a turn about z: shapes must be built again
  };

  PhysicsBody(b2World& world, Transform& transform, b2BodyType type);
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;
  // Destroys the body with its fixtures and joints.
  ~PhysicsBody();

  b2Body& body() const { return *body_; }
  Transform& transform() const { return transform_; }
  // The body angle that corresponds to the transform's rotation, in radians.
  float angle() const { return angle_; }

  // Inline, as most steps find the transform as it was left.
  Pull pull() {
    const glm::vec3 p = transform_.position();
    const glm::quat q = transform_.rotation();
    if (q == rotation_ && p == position_) return Pull::Unchanged;
    return teleport(p, q);
  }
  void push();

 private:
  Pull teleport(glm::vec3 p, glm::quat q);
  void agree(float angle);

  b2World& world_;
  Transform& transform_;
  b2Body* body_ = nullptr;
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float angle_ = 0;
};

}  // namespace zapt
