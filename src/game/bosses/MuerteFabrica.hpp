#pragma once
#include "game/bosses/BossDeath.hpp"

// What the thorn boss leaves: the furnace blows its top where it glided to and stays there as a
// smouldering wreck. Its coming clears every ball; just before its animation ends, Quorl walks off
// to the victory.
class MuerteFabrica : public BossDeath {
 public:
  // How long before the end of the animation the victory comes.
  static constexpr float VICTORY_EARLY = 0.2f;

  void Start() override;
  void Update() override;

 private:
  bool victoryRaised = false;
};
