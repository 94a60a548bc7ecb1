#pragma once
#include "engine/core/Component.hpp"

// Plays the first animation state of its object once, then removes the object.
class AnimationAutoDestroy : public zapt::Component {
 public:
  float delay = 0;  // extra seconds before the object goes; negative cuts the animation short

  void Start() override;
};
