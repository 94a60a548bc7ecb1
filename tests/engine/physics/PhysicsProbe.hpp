#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collision2D.hpp"

namespace zapt::testing {

// Records the contact events and fixed steps its object sees; the hooks let a test act inside them.
class PhysicsProbe : public Component {
 public:
  struct Hit {
    Ref<GameObject> other;
    Ref<Collider2D> otherCollider;
    int contactCount;
    ContactPoint2D first;
    glm::vec2 relativeVelocity;
  };

  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  std::vector<Hit> collisions;
  std::vector<Ref<GameObject>> triggers;
  int fixedSteps = 0;
  std::function<void(const Collision2D&)> onCollision;
  std::function<void()> onFixedUpdate;
};

}  // namespace zapt::testing
