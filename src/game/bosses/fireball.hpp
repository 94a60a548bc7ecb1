#pragma once
#include "engine/core/Component.hpp"

// A fireball of the siege stage: slides a fixed step each frame and burns out after its time.
class fireball : public zapt::Component {
 public:
  // Scene-editor fields: the step across and down per frame, and the seconds it lasts.
  float x = 0;
  float y = 0;
  float time_disapear = 0;

  void Update() override;

 private:
  double tiempo = 0;
};
