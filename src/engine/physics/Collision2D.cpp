/*
 * Packages one side's view of a contact for its handler, with its own copy of the points and
 * pointers to both colliders.
 */
#include "engine/physics/Collision2D.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace zapt {

Collision2D::Collision2D(Collider2D& own, Collider2D& other, std::span<const ContactPoint2D> contacts,
                         glm::vec2 relativeVelocity)
    : own_(&own), other_(&other), relativeVelocity_(relativeVelocity) {
  // Points past MAX_CONTACTS are dropped, so a span of 3 gives a count of 2. The span need not
  // outlive the constructor.
  count_ = static_cast<int>(std::min(contacts.size(), contacts_.size()));
  std::copy_n(contacts.begin(), count_, contacts_.begin());
}

GameObject& Collision2D::gameObject() const { return other_->gameObject(); }

Transform& Collision2D::transform() const { return other_->transform(); }

// Looked up when asked, so the answer turns null if a handler has meanwhile stopped the other
// collider's simulation.
Rigidbody2D* Collision2D::rigidbody() const { return other_->attachedRigidbody(); }

Rigidbody2D* Collision2D::otherRigidbody() const { return own_->attachedRigidbody(); }

const ContactPoint2D& Collision2D::GetContact(int index) const {
  if (index < 0 || index >= count_) {
    throw std::out_of_range("contact " + std::to_string(index) + " of a collision with " +
                            std::to_string(count_));
  }
  return contacts_[static_cast<size_t>(index)];
}

}  // namespace zapt
