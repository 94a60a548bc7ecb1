#include "engine/physics/Collider2D.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapePlacement.hpp"

namespace zapt {

namespace {
constexpr float kDensest = 1e6f;
}  // namespace

Collider2D::~Collider2D() {
  stopSimulating();
  if (Physics2D* physics = Physics2D::find()) physics->forget(*this);
}

void Collider2D::setOffset(glm::vec2 offset) {
  offset_ = offset;
  rebuild();
}

void Collider2D::setIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  rebuild();
}

void Collider2D::setSharedMaterial(PhysicsMaterial2D material) {
  material_ = material;
  rebuild();
}

void Collider2D::setDensity(float density) {
  density_ = density;
  rebuild();
}

void Collider2D::OnEnable() {
  registered_ = true;
  ++activation_;
  Physics2D::current().add(*this);
  build();
}

void Collider2D::OnDisable() { stopSimulating(); }

void Collider2D::stopSimulating() {
  if (!registered_) return;
  registered_ = false;
  release();
  if (Physics2D* physics = Physics2D::find()) physics->remove(*this);
}

void Collider2D::rebuild() {
  if (registered_) build();
}

Rigidbody2D* Collider2D::findBody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>();
    if (body && body->body()) return body;
  }
  return nullptr;
}

void Collider2D::build() {
  release();
  // An object on its way out (deactivated or destroyed) needs no new shapes.
  if (!isActiveAndEnabled() || gameObject().destroying()) return;
  Physics2D& physics = Physics2D::current();
  Rigidbody2D* owner = findBody();
  if (owner) owner->pullTransform();  // the shapes are placed against the body's current pose
  if (!owner) staticBody_ = std::make_unique<PhysicsBody>(physics.world(), transform(), b2_staticBody);
  const PhysicsBody& holder = owner ? *owner->physicsBody() : *staticBody_;
  attached_ = owner;
  b2FixtureDef def;
  // Box2D takes no negative density, and a huge one overflows the body's mass.
  def.density = std::clamp(density_, 0.0f, kDensest);
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.restitutionThreshold = Physics2D::kRestitutionThreshold;
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  addShapes(ShapePlacement(transform(), holder.transform(), holder.angle()), [&](const b2Shape& shape) {
    def.shape = &shape;
    fixtures_.push_back(holder.body().CreateFixture(&def));
  });
  const glm::vec3 scale = transform().lossyScale();
  builtScale_ = {scale.x, scale.y};
  onBodyObject_ = &holder.transform() == &transform();
  builtLocalPosition_ = transform().localPosition();
  builtLocalRotation_ = transform().localRotation();
  filteredLayer_ = gameObject().layer();
}

void Collider2D::release() {
  if (attached_) {
    for (b2Fixture* fixture : fixtures_) attached_->body()->DestroyFixture(fixture);
  }
  fixtures_.clear();
  staticBody_.reset();
  attached_ = nullptr;
}

void Collider2D::detach() {
  fixtures_.clear();
  attached_ = nullptr;
}

void Collider2D::refresh() {
  if (staticBody_ && staticBody_->pull() == PhysicsBody::Pull::Reoriented) {
    build();
    return;
  }
  const glm::vec3 scale = transform().lossyScale();
  const bool reshaped = scale.x != builtScale_.x || scale.y != builtScale_.y ||
                        (!onBodyObject_ && (transform().localPosition() != builtLocalPosition_ ||
                                            transform().localRotation() != builtLocalRotation_));
  if (reshaped) {
    build();
  } else if (gameObject().layer() != filteredLayer_) {
    refilter();
  }
}

void Collider2D::refilter() {
  filteredLayer_ = gameObject().layer();
  for (b2Fixture* fixture : fixtures_) fixture->Refilter();
}

}  // namespace zapt
