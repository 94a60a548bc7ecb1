#pragma once
#include "engine/core/Component.hpp"

// The root of a volley whose shots fly as its children (the triple shot). Each shot ends on its own;
// the empty root goes once the last of them has.
class ShotGroup : public zapt::Component {
 public:
  void Update() override;
};
