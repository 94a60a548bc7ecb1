#include "engine/physics/PhysicsBody.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace zapt {

namespace {
float angleOf(glm::quat rotation) { return glm::radians(eulerFromQuat(rotation).z); }

bool turnsOnlyAboutZ(glm::quat q) { return std::abs(q.x) < 1e-6f && std::abs(q.y) < 1e-6f; }
}  // namespace

PhysicsBody::PhysicsBody(b2World& world, Transform& transform, b2BodyType type)
    : world_(world), transform_(transform) {
  b2BodyDef def;
  def.type = type;
  const glm::vec3 p = transform.position();
  def.position.Set(p.x, p.y);
  def.angle = angleOf(transform.rotation());
  body_ = world.CreateBody(&def);
  agree(def.angle);
}

PhysicsBody::~PhysicsBody() { world_.DestroyBody(body_); }

PhysicsBody::Pull PhysicsBody::teleport(glm::vec3 p, glm::quat q) {
  const bool turned = q != rotation_;
  const bool reoriented = turned && !(turnsOnlyAboutZ(q) && turnsOnlyAboutZ(rotation_));
  const float angle = turned ? angleOf(q) : angle_;
  body_->SetTransform(b2Vec2(p.x, p.y), angle);
  agree(angle);
  return reoriented ? Pull::Reoriented : Pull::Moved;
}

// Only what the step changed is written and read back: the pull before the step left the rest in
// agreement, and neither write moves the other (a turn keeps the position, a move the rotation).
void PhysicsBody::push() {
  const b2Vec2 p = body_->GetPosition();
  const float angle = body_->GetAngle();
  if (angle != angle_) {
    // The turn is applied in world axes, so a mirrored or tilted object turns the way its body does.
    transform_.setRotation(glm::angleAxis(angle - angle_, glm::vec3(0, 0, 1)) * rotation_);
    rotation_ = transform_.rotation();
    angle_ = angle;
  }
  if (p.x != position_.x || p.y != position_.y) {
    transform_.setPosition({p.x, p.y, position_.z});
    position_ = transform_.position();
  }
}

void PhysicsBody::agree(float angle) {
  // What the transform reads back, so rounding in a parent's matrices never looks like a write.
  position_ = transform_.position();
  rotation_ = transform_.rotation();
  angle_ = angle;
}

}  // namespace zapt
