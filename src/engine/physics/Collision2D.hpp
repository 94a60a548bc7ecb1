#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <span>

#include "engine/physics/ContactPoint2D.hpp"

namespace zapt {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// A collision that began in the last physics step, as one of the two objects sees it. Valid only
// during the OnCollisionEnter2D call that receives it.
class Collision2D {
 public:
  static constexpr int MAX_CONTACTS = 2;

  Collision2D(Collider2D& own, Collider2D& other, std::span<const ContactPoint2D> contacts,
              glm::vec2 relativeVelocity);

  // The other object, its transform, collider and body (null when the other collider is static).
  GameObject& gameObject() const;
  Transform& transform() const;
  Collider2D& collider() const { return *other_; }
  Rigidbody2D* rigidbody() const;
  // The receiver's own collider and body, which took part in the contact.
  Collider2D& otherCollider() const { return *own_; }
  Rigidbody2D* otherRigidbody() const;

  int contactCount() const { return count_; }
  // Throws std::out_of_range past contactCount().
  const ContactPoint2D& GetContact(int index) const;
  std::span<const ContactPoint2D> contacts() const { return {contacts_.data(), static_cast<size_t>(count_)}; }
  // The receiver's velocity minus the other's, as they were when the step began.
  glm::vec2 relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider2D* own_;
  Collider2D* other_;
  std::array<ContactPoint2D, MAX_CONTACTS> contacts_{};
  int count_ = 0;
  glm::vec2 relativeVelocity_;
};

}  // namespace zapt
