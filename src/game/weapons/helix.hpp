#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class BoxCollider2D;
}  // namespace zapt

// The helix gun's shot: a spinning column that cannot touch anything while it opens, then passes
// through the minions, leaving a hit effect on each, and ends on its fourth. A ball ends it at once
// (the ball does that itself).
class helix : public zapt::Component {
 public:
  // The animation state in which the helix is open and can hit.
  static constexpr const char* OPEN_STATE = "HelixJIddle";
  static constexpr const char* HIT_EFFECT = "HelixHit";
  // Contacts the helix lives through; the next one ends it.
  static constexpr std::int32_t MAX_HITS = 3;
  // The hit effect is this much bigger than what was hit, and stands behind everything.
  static constexpr float HIT_SIZE_FACTOR = 1.5f;
  static constexpr float HIT_DEPTH = -20;

  // Objects tagged "Pelota" touched so far.
  std::int32_t hits = 0;

  float hitSize() const { return HelixHitSize; }

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  void spawnHitOn(const zapt::GameObject& target);
  // A minion's own size; anything else tagged "Pelota" (a ball, an enemy shot) by its scale.
  static float sizeOf(const zapt::GameObject& target);

  float HelixHitSize = 0;
  zapt::Ref<zapt::BoxCollider2D> collider2D;
};
