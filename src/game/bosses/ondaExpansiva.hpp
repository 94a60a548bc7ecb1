#pragma once
#include "engine/core/Component.hpp"

// The shock wave of a boss hit: rides under the boss for 1.6 s, then goes.
class ondaExpansiva : public zapt::Component {
 public:
  static constexpr float LIFETIME = 1.6f;
  static constexpr float BELOW_BOSS = 2;
  static constexpr float Z = -13.9f;

  void Start() override;
  void Update() override;

 private:
  double tiempo = 0;
};
