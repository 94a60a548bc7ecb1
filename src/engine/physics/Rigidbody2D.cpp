/*
 * Ties a component to a Box2D body that exists only between OnEnable and releaseBody. Setters
 * store their value and also pass it to the body if there is one; velocities are read from the
 * live body and saved back when it goes, so they survive disabling. Around a step, beforeStep
 * takes in transform writes and applies the first half of the gravity correction, and afterStep
 * applies the second half and writes the pose back. The two must run as a pair, since kick_
 * carries the correction from one to the other.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/AxisFreeze.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace zapt {

namespace {
b2Vec2 toBox2D(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 toGlm(b2Vec2 v) { return {v.x, v.y}; }

b2Body* bodyOf(const PhysicsBody* body) { return body ? &body->body() : nullptr; }
}  // namespace

Rigidbody2D::Rigidbody2D() = default;

// After OnDisable there is no body left and this does nothing; otherwise the colliders are
// detached without being rebuilt.
Rigidbody2D::~Rigidbody2D() { releaseBody(false); }

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  type_ = type;
  if (b2Body* b = bodyOf(physicsBody())) {
    b->SetType(type == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody);
    applyConstraints();
  }
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (b2Body* b = bodyOf(physicsBody())) b->SetGravityScale(scale);
}

glm::vec2 Rigidbody2D::velocity() const {
  const b2Body* b = bodyOf(physicsBody());
  return b ? toGlm(b->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(glm::vec2 velocity) {
  velocity_ = velocity;
  if (b2Body* b = bodyOf(physicsBody())) b->SetLinearVelocity(toBox2D(velocity));
}

float Rigidbody2D::angularVelocity() const {
  const b2Body* b = bodyOf(physicsBody());
  return b ? glm::degrees(b->GetAngularVelocity()) : angularVelocity_;
}

// The field stays in degrees while Box2D takes radians: 180 is stored as 180 and passed on as
// about 3.14.
void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (b2Body* b = bodyOf(physicsBody())) b->SetAngularVelocity(glm::radians(degreesPerSecond));
}

std::vector<RigidbodyConstraints2D> Rigidbody2D::constraints() const {
  std::vector<RigidbodyConstraints2D> set;
  for (auto axis : {RigidbodyConstraints2D::FreezePositionX, RigidbodyConstraints2D::FreezePositionY,
                    RigidbodyConstraints2D::FreezeRotation}) {
    if (isFrozen(axis)) set.push_back(axis);
  }
  return set;
}

void Rigidbody2D::setConstraints(const std::vector<RigidbodyConstraints2D>& constraints) {
  constraints_ = 0;
  // One bit per axis, so repeats do no harm: FreezePositionX and FreezeRotation give 1 | 4 = 5.
  for (RigidbodyConstraints2D axis : constraints) constraints_ |= bit(axis);
  if (physicsBody_) applyConstraints();
}

float Rigidbody2D::mass() const {
  const b2Body* b = bodyOf(physicsBody());
  return b ? b->GetMass() : 0.0f;
}

glm::vec2 Rigidbody2D::position() const {
  const b2Body* b = bodyOf(physicsBody());
  return b ? toGlm(b->GetPosition()) : glm::vec2(transform().position());
}

void Rigidbody2D::OnEnable() {
  Physics2D& physics = Physics2D::current();
  physicsBody_ =
      std::make_unique<PhysicsBody>(physics.simulation().world(), transform(),
                                    type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody);
  freeze_ = std::make_unique<AxisFreeze>();
  b2Body& b = physicsBody_->body();
  b.SetGravityScale(gravityScale_);
  b.SetAngularDamping(Physics2D::ANGULAR_DAMPING);
  // Restores what releaseBody saved or what code set while there was no body.
  b.SetLinearVelocity(toBox2D(velocity_));
  b.SetAngularVelocity(glm::radians(angularVelocity_));
  applyConstraints();
  physics.add(*this);
  // Colliders already simulated on this object or below it become this body's shapes.
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>()) collider->rebuild();
}

void Rigidbody2D::OnDisable() { releaseBody(true); }

void Rigidbody2D::applyConstraints() {
  b2Body& b = physicsBody_->body();
  b.SetFixedRotation(isFrozen(RigidbodyConstraints2D::FreezeRotation));
  freeze_->hold(b, Physics2D::current().simulation().ground(),
                isFrozen(RigidbodyConstraints2D::FreezePositionX),
                isFrozen(RigidbodyConstraints2D::FreezePositionY));
}

void Rigidbody2D::releaseBody(bool rebuildColliders) {
  if (!physicsBody_) return;
  // Velocities and the collider list must be read while the body still exists. The colliders let
  // go before it is destroyed, because its fixtures go with it.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  const std::vector<Collider2D*> colliders = attachedColliders();
  for (Collider2D* collider : colliders) collider->detach();
  // Released before the body, since destroying a Box2D body also destroys the joints attached to
  // it.
  freeze_.reset();
  physicsBody_.reset();
  if (Physics2D* physics = Physics2D::find()) physics->remove(*this);
  if (rebuildColliders) {
    // Runs last, when physicsBody() is already null, so a collider looking for a body no longer
    // finds this one.
    for (Collider2D* collider : colliders) collider->rebuild();
  }
}

// Lists each collider once, though a cut polygon owns several fixtures. The result is a separate
// list, so callers may rebuild or detach while the body's fixture list changes. It relies on every
// fixture's user data holding its Collider2D.
std::vector<Collider2D*> Rigidbody2D::attachedColliders() const {
  std::vector<Collider2D*> colliders;
  for (b2Fixture* f = physicsBody_->body().GetFixtureList(); f; f = f->GetNext()) {
    auto* collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end())
      colliders.push_back(collider);
  }
  return colliders;
}

void Rigidbody2D::pullTransform() {
  switch (physicsBody_->pull()) {
    case PhysicsBody::Pull::Unchanged:
      return;
    case PhysicsBody::Pull::Reoriented:
      // The shapes were flattened into the body's plane under the old tilt, so a new tilt needs
      // them built anew.
      for (Collider2D* collider : attachedColliders()) collider->build();
      break;
    case PhysicsBody::Pull::Moved:
      break;
  }
  // A frozen axis holds where the code put the body.
  applyConstraints();
}

bool Rigidbody2D::touchesSolid() const {
  for (const b2ContactEdge* e = physicsBody_->body().GetContactList(); e; e = e->next) {
    const b2Contact& c = *e->contact;
    // Box2D also lists pairs whose bounding boxes merely overlap, hence the touching test. Sensors
    // are skipped, so a body passing through a trigger keeps its free-flight correction.
    if (c.IsTouching() && c.IsEnabled() && !c.GetFixtureA()->IsSensor() && !c.GetFixtureB()->IsSensor()) {
      return true;
    }
  }
  return false;
}

void Rigidbody2D::beforeStep(float dt, glm::vec2 gravity) {
  pullTransform();
  b2Body& b = physicsBody_->body();
  freeze_->stop(b);
  // Box2D's fixed rotation only takes away the inertia; a spin set by code would still turn it.
  if (isFrozen(RigidbodyConstraints2D::FreezeRotation)) b.SetAngularVelocity(0);
  // Read before the half kick below, so the correction does not show in velocityBeforeStep().
  velocityBeforeStep_ = toGlm(b.GetLinearVelocity());
  // See Physics2D: half of the step's gravity now, the other half after the step.
  const bool flying = type_ == RigidbodyType2D::Dynamic && gravityScale_ != 0 && !touchesSolid();
  kick_ = flying ? 0.5f * dt * gravityScale_ * gravity : glm::vec2(0.0f);
  // With gravity -10, dt 0.02 and scale 1 the kick is -0.1. A velocity of 5 becomes 5.1, Box2D's
  // full kick makes it 4.9, which moves the body, and afterStep ends at 4.8. The move thus uses
  // the mean of 5 and 4.8, as the exact parabola does.
  if (flying) b.SetLinearVelocity(b.GetLinearVelocity() - toBox2D(kick_));
}

void Rigidbody2D::afterStep() {
  b2Body& b = physicsBody_->body();
  // The kick is zero for a body that was not flying when the step began, so its velocity stays as
  // Box2D left it.
  if (kick_.x != 0 || kick_.y != 0) b.SetLinearVelocity(b.GetLinearVelocity() + toBox2D(kick_));
  freeze_->snap(b);
  // Comes after snap, so the transform receives the pose the freeze leaves.
  physicsBody_->push();
}

}  // namespace zapt

ZAPT_COMPONENT(zapt::Rigidbody2D, PROPERTY(bodyType, bodyType, setBodyType),
               PROPERTY(gravityScale, gravityScale, setGravityScale),
               PROPERTY(velocity, velocity, setVelocity),
               PROPERTY(angularVelocity, angularVelocity, setAngularVelocity),
               PROPERTY(constraints, constraints, setConstraints));
