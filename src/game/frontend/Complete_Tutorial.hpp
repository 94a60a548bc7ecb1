#pragma once
#include "engine/core/Component.hpp"

// The tutorial's last button: stage 1 is open from now on, and it loads.
class Complete_Tutorial : public zapt::Component {
 public:
  void LoadScene1();
};
