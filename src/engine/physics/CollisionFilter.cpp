/*
 * Tells Box2D whether two fixtures may touch, using the layer masks cached in the colliders and a
 * set of ignored pairs.
 */
#include "engine/physics/CollisionFilter.hpp"

#include <functional>

#include "engine/physics/Collider2D.hpp"

namespace zapt {

namespace {
const Collider2D& colliderOf(b2Fixture& fixture) {
  // Every fixture that reaches the filter must carry its collider's address, as Collider2D::build
  // stores it.
  return *reinterpret_cast<const Collider2D*>(fixture.GetUserData().pointer);
}
}  // namespace

bool CollisionFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D& ca = colliderOf(*a);
  const Collider2D& cb = colliderOf(*b);
  // The layers as of this step's start: no code that could change one runs inside the step.
  if (!ca.meetsLayerOf(cb)) return false;
  return ignored_.empty() || !ignored(ca, cb);
}

CollisionFilter::Pair CollisionFilter::pairOf(const Collider2D& a, const Collider2D& b) {
  // The lower address goes first, so (a, b) and (b, a) make the same key. Plain < on pointers to
  // unrelated objects guarantees no order; std::less does.
  return std::less<const Collider2D*>()(&a, &b) ? Pair(&a, &b) : Pair(&b, &a);
}

void CollisionFilter::ignore(const Collider2D& a, const Collider2D& b, bool ignore) {
  if (ignore) {
    ignored_.insert(pairOf(a, b));
  } else {
    ignored_.erase(pairOf(a, b));
  }
}

bool CollisionFilter::ignored(const Collider2D& a, const Collider2D& b) const {
  return ignored_.count(pairOf(a, b)) != 0;
}

void CollisionFilter::forget(const Collider2D& collider) {
  std::erase_if(ignored_, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

}  // namespace zapt
