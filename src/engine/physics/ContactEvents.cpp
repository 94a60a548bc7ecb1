#include "engine/physics/ContactEvents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace zapt {

namespace {
Collider2D& colliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

glm::vec2 velocityOf(const Collider2D& collider) {
  const Rigidbody2D* body = collider.attachedRigidbody();
  return body ? body->velocityBeforeStep() : glm::vec2(0.0f);
}

// The collider's object, then its body's object when that is another one. Components added by a
// handler wait for the next contact.
template <class F>
void forEachReceiver(Collider2D& receiver, F&& call) {
  GameObject* objects[] = {&receiver.gameObject(), nullptr};
  if (const Rigidbody2D* body = receiver.attachedRigidbody(); body && &body->gameObject() != objects[0]) {
    objects[1] = &body->gameObject();
  }
  for (GameObject* object : objects) {
    if (!object) continue;
    const auto& components = object->components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) call(*components[i]);
  }
}
}  // namespace

ContactEvents::Begin ContactEvents::gather(b2Contact& contact) {
  Collider2D& a = colliderOf(*contact.GetFixtureA());
  Collider2D& b = colliderOf(*contact.GetFixtureB());
  Begin e{&a, &b, a.activation(), b.activation()};
  b2WorldManifold world;
  contact.GetWorldManifold(&world);
  e.pointCount = contact.GetManifold()->pointCount;
  for (int i = 0; i < e.pointCount; ++i) {
    // Box2D's normal points from a to b; a sees it coming from b.
    e.points[static_cast<size_t>(i)] = {
        {world.points[i].x, world.points[i].y}, {-world.normal.x, -world.normal.y}, world.separations[i]};
  }
  e.relativeVelocity = velocityOf(a) - velocityOf(b);
  return e;
}

void ContactEvents::BeginContact(b2Contact* contact) {
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  (trigger ? triggers_ : collisions_).push_back(gather(*contact));
}

bool ContactEvents::deliverable(const Begin& e) {
  return bothLive(e) && !e.a->destroying() && !e.b->destroying();
}

// The second side of a contact hears of it even when the first side's handler destroyed one of the
// two (their removal waits for the end of the frame): a shot that ends itself on a ball must not
// keep the ball from seeing the hit.
bool ContactEvents::bothLive(const Begin& e) {
  return e.a->liveSince(e.activationA) && e.b->liveSince(e.activationB);
}

void ContactEvents::deliverTrigger(Collider2D& receiver, Collider2D& other) {
  forEachReceiver(receiver, [&](Component& c) { c.OnTriggerEnter2D(other); });
}

void ContactEvents::deliverCollision(const Begin& e, bool toA) {
  std::array<ContactPoint2D, Collision2D::MAX_CONTACTS> points = e.points;
  if (!toA) {
    for (ContactPoint2D& p : points) p.normal = -p.normal;
  }
  Collider2D& own = toA ? *e.a : *e.b;
  Collider2D& other = toA ? *e.b : *e.a;
  const Collision2D collision(own, other, std::span(points.data(), static_cast<size_t>(e.pointCount)),
                              toA ? e.relativeVelocity : -e.relativeVelocity);
  forEachReceiver(own, [&](Component& c) { c.OnCollisionEnter2D(collision); });
}

// By index, and read again after each handler: a handler that ends the scene at once empties the
// lists. They are emptied when done, or when a handler throws, so no contact outlives its step;
// emptied but kept, so the next step gathers without allocating.
void ContactEvents::dispatch() {
  struct Done {
    ContactEvents& events;
    ~Done() { events.clear(); }
  } done{*this};
  for (size_t i = 0; i < triggers_.size(); ++i) {
    if (!deliverable(triggers_[i])) continue;
    deliverTrigger(*triggers_[i].a, *triggers_[i].b);
    if (i < triggers_.size() && bothLive(triggers_[i])) deliverTrigger(*triggers_[i].b, *triggers_[i].a);
  }
  for (size_t i = 0; i < collisions_.size(); ++i) {
    if (!deliverable(collisions_[i])) continue;
    deliverCollision(collisions_[i], true);
    if (i < collisions_.size() && bothLive(collisions_[i])) deliverCollision(collisions_[i], false);
  }
}

void ContactEvents::clear() {
  triggers_.clear();
  collisions_.clear();
}

}  // namespace zapt
