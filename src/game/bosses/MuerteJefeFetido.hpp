#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/bosses/BossDeath.hpp"

// What the stink boss leaves when he is gone: every ball still about bursts into a shock wave, his
// crown tumbles down through the last of the stink, and then Quorl walks off to the victory.
class MuerteJefeFetido : public BossDeath {
 public:
  static constexpr float WAVE_Z = -10;

  // Scene-editor field: the shock wave each ball turns into.
  zapt::Ref<zapt::GameObject> expansiva;

  void Start() override;
  void Update() override;
};
