#pragma once
#include "engine/core/Component.hpp"

// The clock inside the time stop's countdown ring: shown whole while the ring above it has any fill
// left, so the ring reads as the time running out and the icon stays whole.
class CountdownIcon : public zapt::Component {
 public:
  void Update() override;
};
