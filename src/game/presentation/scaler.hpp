#pragma once
#include "engine/core/Component.hpp"

// Stretches its object's sprite over exactly what the main camera shows, each axis on its own, so
// a stage background covers any screen shape. It follows every change of the window or the camera
// from the next physics step.
class scaler : public zapt::Component {
 public:
  void Start() override { fit(); }
  void FixedUpdate() override { fit(); }

  void fit();
};
