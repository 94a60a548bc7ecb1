#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Animator;
}  // namespace zapt

namespace Items {

// An item of the item model: how long it lasts and the animator it plays on.
class Item : public zapt::Component {
 public:
  explicit Item(float newLifeTime);
  Item(float newLifeTime, zapt::Ref<zapt::Animator> newAnimator);

  float lifeTime = 0;
  zapt::Ref<zapt::Animator> animator;
};

}  // namespace Items
