#pragma once
#include "engine/core/Component.hpp"

// A part of the time stop's countdown that does not empty (the clock in the middle, the dim track
// under the ring): shown whole while the ring above it has any fill left, hidden otherwise, so the
// ring alone reads as the time running out.
class CountdownIcon : public zapt::Component {
 public:
  void Update() override;
};
