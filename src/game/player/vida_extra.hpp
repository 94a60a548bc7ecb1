#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}  // namespace zapt

// The extra-life pick-up: the hero touching it raises the hearts counter and adds a heart 4 units
// right of the top one. The hero's own lives are not changed.
class vida_extra : public zapt::Component {
 public:
  static constexpr const char* HEART_TEMPLATE = "Vida Anim";
  static constexpr float HEART_SCALE = 2.1f;
  static constexpr float HEART_GAP = 4;
  static constexpr const char* EXTRA_LIFE_SOUND = "sfx/powerup/extraLife";

  // The heart added last.
  inline static zapt::Ref<zapt::GameObject> vida;

  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

 private:
  static void addHeartRightOf(const zapt::GameObject& topHeart);
};
