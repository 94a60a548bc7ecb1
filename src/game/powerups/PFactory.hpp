#pragma once
#include "engine/core/Component.hpp"

namespace Powerups {

// Drops a pick-up from the top of the screen every 7 s of game time, for as long as it exists.
class PFactory : public zapt::Component {
 public:
  static constexpr double DROP_SECONDS = 7;
  static constexpr float DROP_HEIGHT = 9.2f;
  static constexpr float DROP_DEPTH = -20;
  // Drops land at whole x from -24 to 19.
  static constexpr int LEFTMOST_X = -24;
  static constexpr int PAST_RIGHTMOST_X = 20;

  void Start() override;

  // One drop: one of the first five kinds (the helix never falls from the sky).
  void PowerupSpawn();
};

}  // namespace Powerups
