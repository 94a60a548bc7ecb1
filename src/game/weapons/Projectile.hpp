#pragma once
#include "engine/core/Component.hpp"

// A hero shot of any kind. However it ends (a contact, a timer, leaving the view, the scene going),
// it leaves the keyboard controller's count of shots in flight.
class Projectile : public zapt::Component {
 public:
  void OnDestroy() override;
};
