/*
 * Turns a collider's settings into Box2D fixtures, on the nearest usable Rigidbody2D or on a
 * static body of its own. OnEnable registers with Physics2D and builds, setters rebuild only while
 * registered, and refresh rebuilds or refilters before a step when the object has changed.
 * Fixtures carry the collider's address as user data, which is how release and refilter pick out
 * their own on a shared body. build starts with release, so old fixtures do not pile up.
 */
#include "engine/physics/Collider2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/content/Project.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapePlacement.hpp"

namespace zapt {

namespace {
constexpr float DENSEST = 1e6f;

// Places each shape it is handed on the body and makes it a fixture as `def` says.
class FixtureMaker : public ShapeSink {
 public:
  FixtureMaker(const ShapePlacement& placement, b2Body& body, b2FixtureDef& def)
      : placement_(placement), body_(body), def_(def) {}

  void circle(glm::vec2 center, float radius) override {
    b2CircleShape shape;
    if (placement_.placeCircle(center, radius, shape)) add(shape);
  }
  void polygon(std::span<const glm::vec2> points) override {
    b2PolygonShape shape;
    if (placement_.placePolygon(points, shape)) add(shape);
  }

 private:
  void add(const b2Shape& shape) {
    // CreateFixture clones the shape, so pointing at the caller's local one is enough.
    def_.shape = &shape;
    body_.CreateFixture(&def_);
  }

  const ShapePlacement& placement_;
  b2Body& body_;
  b2FixtureDef& def_;
};

// The collider's fixtures on `body`, oldest first (the body lists its newest first), so that they
// go and are filtered again in the order they were made.
std::vector<b2Fixture*> fixturesOf(const Collider2D& collider, b2Body& body) {
  std::vector<b2Fixture*> own;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetUserData().pointer == reinterpret_cast<uintptr_t>(&collider)) own.push_back(f);
  }
  std::reverse(own.begin(), own.end());
  return own;
}
}  // namespace

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  stopSimulating();
  // Ignored pairs are keyed by address and have to go before another collider can be allocated at
  // the same one. find returns null once physics has ended, where current would throw.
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
  // Contacts gathered before a switch off and on hold the old count, so liveSince turns them down.
  ++activation_;
  Physics2D::current().add(*this);
  build();
}

void Collider2D::OnDisable() { stopSimulating(); }

void Collider2D::stopSimulating() {
  // OnDisable, the destructor and Physics2D::releaseAll may each get here for the same collider;
  // later calls return at once.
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
    // A Rigidbody2D that has no physics body is passed over, and the search goes on up through the
    // parents.
    if (body && body->physicsBody()) return body;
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
  if (!owner) {
    staticBody_ = std::make_unique<PhysicsBody>(physics.simulation().world(), transform(), b2_staticBody);
  }
  const PhysicsBody& holder = owner ? *owner->physicsBody() : *staticBody_;
  attached_ = owner;
  b2FixtureDef def;
  // Box2D takes no negative density, and a huge one overflows the body's mass.
  def.density = std::clamp(density_, 0.0f, DENSEST);
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.restitutionThreshold = Physics2D::RESTITUTION_THRESHOLD;
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  const ShapePlacement placement(transform(), holder.transform(), holder.angle());
  FixtureMaker maker(placement, holder.body(), def);
  addShapes(maker);
  const glm::vec3 scale = transform().lossyScale();
  builtScale_ = {scale.x, scale.y};
  // On the body's own object a local move shifts the whole body, not the shape against it, so
  // refresh compares local position and rotation only when this is false.
  onBodyObject_ = &holder.transform() == &transform();
  builtLocalPosition_ = transform().localPosition();
  builtLocalRotation_ = transform().localRotation();
  // The fixtures exist already, but Box2D pairs them up during the next Step, so the filter will
  // read the layers set here.
  filterAs(gameObject().layer());
}

void Collider2D::release() {
  if (attached_) {
    b2Body& body = attached_->physicsBody()->body();
    // The fixtures are collected before the first is destroyed, because DestroyFixture unlinks
    // them from the list that fixturesOf walks.
    for (b2Fixture* fixture : fixturesOf(*this, body)) body.DestroyFixture(fixture);
  }
  staticBody_.reset();
  attached_ = nullptr;
}

const PhysicsBody* Collider2D::shapeHolder() const {
  return attached_ ? attached_->physicsBody() : staticBody_.get();
}

// Forgets the body without touching its fixtures, so a later release does not reach into a body
// that is gone. The collider stays registered, and its next build looks for a holder again.
void Collider2D::detach() { attached_ = nullptr; }

void Collider2D::refresh() {
  // A static body follows its object here; only a Reoriented result forces a rebuild, and the
  // others go on to the checks below.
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
  // The mask has to be current first: Refilter flags existing contacts, and ShouldCollide later
  // reads metLayers_ to judge them.
  filterAs(gameObject().layer());
  if (const PhysicsBody* body = shapeHolder()) {
    for (b2Fixture* fixture : fixturesOf(*this, body->body())) fixture->Refilter();
  }
}

void Collider2D::filterAs(int layer) {
  static_assert(FILTERED_LAYERS == Project::MAX_LAYERS);
  filteredLayer_ = layer;
  // One bit per layer: a layer that meets only layers 0 and 3 ends with 1 + 8 = 9. The assertion
  // above keeps the loop covering the project's layers exactly.
  metLayers_ = 0;
  for (int other = 0; other < FILTERED_LAYERS; ++other) {
    if (Project::current().layersCollide(layer, other)) metLayers_ |= 1u << other;
  }
}

}  // namespace zapt
