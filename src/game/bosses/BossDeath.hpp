#pragma once
#include "engine/core/Component.hpp"

// The base of the objects a boss leaves when it dies: they count the time from their first frame
// and act once their own death animation (the current state of layer 0) has played.
class BossDeath : public zapt::Component {
 public:
  void Start() override;

 protected:
  // Adds this frame's time; true once the animation's length, less `early` seconds, has passed.
  bool animationPlayed(float early = 0);

 private:
  float animationLength() const;

  double tiempo = 0;
};
