#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/content/EnumNames.hpp"
#include "engine/core/Component.hpp"

namespace zapt {

class AxisFreeze;
class Collider2D;
class PhysicsBody;

enum class RigidbodyType2D { Dynamic, Kinematic };
enum class RigidbodyConstraints2D { FreezePositionX, FreezePositionY, FreezeRotation };

// Makes its object a moving body: dynamic (gravity, contacts and velocity move it) or kinematic
// (only its velocity does). The colliders of the object and of its children without a body of their
// own are its shapes; their areas and densities give its mass. Moving the transform teleports the
// body, keeping its velocity; a frozen axis only keeps the simulation from moving it. As in Box2D,
// a kinematic body meets only dynamic ones: against static or kinematic shapes it has no contacts,
// trigger contacts included.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void setIsKinematic(bool kinematic) {
    setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // World units per second.
  glm::vec2 velocity() const;
  void setVelocity(glm::vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  // The frozen axes in the order FreezePositionX, FreezePositionY, FreezeRotation. The setter
  // replaces the whole set: {} frees every axis.
  std::vector<RigidbodyConstraints2D> constraints() const;
  void setConstraints(const std::vector<RigidbodyConstraints2D>& constraints);
  bool isFrozen(RigidbodyConstraints2D axis) const { return (constraints_ & bit(axis)) != 0; }
  // 0 while the body is not simulated (its object inactive).
  float mass() const;
  // The body's position, or the transform's while the body is not simulated.
  glm::vec2 position() const;
  // The velocity the last physics step started from.
  glm::vec2 velocityBeforeStep() const { return velocityBeforeStep_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider2D;
  friend class Physics2D;

  static unsigned bit(RigidbodyConstraints2D axis) { return 1u << static_cast<unsigned>(axis); }
  // The body while it is simulated, else null.
  PhysicsBody* physicsBody() const { return physicsBody_.get(); }
  // Teleports the body to a transform written since the last step.
  void pullTransform();
  void beforeStep(float dt, glm::vec2 gravity);
  void afterStep();
  void applyConstraints();
  // Takes the body out of the world. Its colliders rebuild on whatever holds them now, unless the
  // whole scene is going.
  void releaseBody(bool rebuildColliders);
  std::vector<Collider2D*> attachedColliders() const;
  bool touchesSolid() const;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  glm::vec2 velocity_{0.0f};  // while there is no body
  float angularVelocity_ = 0;
  unsigned constraints_ = 0;
  std::unique_ptr<PhysicsBody> physicsBody_;
  std::unique_ptr<AxisFreeze> freeze_;  // with the body
  glm::vec2 velocityBeforeStep_{0.0f};
  glm::vec2 kick_{0.0f};
};

}  // namespace zapt

ZAPT_ENUM(zapt::RigidbodyType2D, Dynamic, Kinematic);
ZAPT_ENUM(zapt::RigidbodyConstraints2D, FreezePositionX, FreezePositionY, FreezeRotation);
