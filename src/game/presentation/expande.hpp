#pragma once
#include "engine/core/Component.hpp"

// A growing effect: 0.1 of scale more in x and y every frame, whatever the frame's length.
class expande : public zapt::Component {
 public:
  static constexpr float CRECIMIENTO = 0.1f;

  void Update() override;
};
