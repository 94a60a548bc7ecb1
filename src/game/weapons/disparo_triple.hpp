#pragma once
#include "engine/core/Component.hpp"

// Drifts a shot sideways a fixed distance every frame, along its own axes: the outer shots of a
// triple volley. It never ends the shot itself.
class disparo_triple : public zapt::Component {
 public:
  // Content field: drifts left when set, else right.
  bool izquierda = false;

  void Update() override;

 private:
  float velocidad = 0.2f;
};
