/*
 * Logs each callback in public members and, for fixed steps and collisions, then calls the test's
 * hook if one is set; the entry comes first, so it survives a hook that throws.
 */
#include "PhysicsProbe.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace zapt::testing {

void PhysicsProbe::FixedUpdate() {
  ++fixedSteps;
  if (onFixedUpdate) onFixedUpdate();
}

void PhysicsProbe::OnCollisionEnter2D(const Collision2D& collision) {
  collisions.push_back({&collision.gameObject(), &collision.collider(), collision.contactCount(),
                        collision.GetContact(0), collision.relativeVelocity()});
  if (onCollision) onCollision(collision);
}

void PhysicsProbe::OnTriggerEnter2D(Collider2D& other) { triggers.emplace_back(&other.gameObject()); }

}  // namespace zapt::testing

ZAPT_COMPONENT(zapt::testing::PhysicsProbe);
