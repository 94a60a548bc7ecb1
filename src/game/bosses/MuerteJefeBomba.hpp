#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/bosses/BossDeath.hpp"

// What the bomb boss leaves when it dies: plays the death animation, then clears the field, leaves
// the remains and hands the stage to Quorl's victory walk.
class MuerteJefeBomba : public BossDeath {
 public:
  static constexpr float REMAINS_Z = -10;

  // Scene-editor field: the remains spawned when the death animation ends.
  zapt::Ref<zapt::GameObject> muerte;

  void Update() override;

 private:
  void end();
};
