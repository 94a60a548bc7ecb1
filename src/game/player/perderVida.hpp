#pragma once
#include "engine/core/Component.hpp"

// A flag that is only ever cleared, and a heart-removing sequence that nothing starts.
class perderVida : public zapt::Component {
 public:
  static constexpr double HEART_DELAY = 3;

  inline static bool perder = false;

  void Update() override;
  // After 3 s of game time, removes the top heart.
  zapt::Sequence Example();
};
