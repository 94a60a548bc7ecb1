/*
 * Pins chosen axes of a body with a joint to the ground, and writes velocity and position directly
 * to remove what drift remains.
 */
#include "engine/physics/AxisFreeze.hpp"

namespace zapt {

void AxisFreeze::hold(b2Body& body, b2Body& ground, bool x, bool y) {
  // The old joint goes first, so holding again replaces it instead of adding a second.
  release(body);
  x_ = x;
  y_ = y;
  held_ = body.GetPosition();
  if (!(x || y) || body.GetType() != b2_dynamicBody) return;
  if (x && y) {
    b2RevoluteJointDef def;
    def.Initialize(&ground, &body, held_);
    joint_ = body.GetWorld()->CreateJoint(&def);
  } else {
    // The wheel joint keeps the body on a line along the free axis; with no spring it adds no force.
    b2WheelJointDef def;
    // The axis passed is the free one: freezing x gives (0, 1), so the body can still slide along
    // y.
    def.Initialize(&ground, &body, held_, x ? b2Vec2(0, 1) : b2Vec2(1, 0));
    def.stiffness = 0;
    def.damping = 0;
    joint_ = body.GetWorld()->CreateJoint(&def);
  }
}

void AxisFreeze::release(b2Body& body) {
  if (joint_) body.GetWorld()->DestroyJoint(joint_);
  joint_ = nullptr;
}

void AxisFreeze::zeroHeld(b2Body& body) const {
  b2Vec2 v = body.GetLinearVelocity();
  if (x_) v.x = 0;
  if (y_) v.y = 0;
  body.SetLinearVelocity(v);
}

void AxisFreeze::putBack(b2Body& body) const {
  zeroHeld(body);
  b2Vec2 p = body.GetPosition();
  if (x_) p.x = held_.x;
  if (y_) p.y = held_.y;
  // SetTransform also updates the broad phase, so it is called just when a coordinate has drifted.
  if (p.x != body.GetPosition().x || p.y != body.GetPosition().y) body.SetTransform(p, body.GetAngle());
}

}  // namespace zapt
