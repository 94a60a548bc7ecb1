#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Animator;
}  // namespace zapt

// Restarts its object's animation whenever a life is lost or gained.
class HeartScript : public zapt::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  zapt::Ref<zapt::Animator> HeartAnimator;
  std::int32_t VidaPrimero = 0;
};
