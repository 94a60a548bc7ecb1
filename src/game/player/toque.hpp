#pragma once
#include "engine/core/Component.hpp"

// A touch probe for scene content: it only writes to the log.
class toque : public zapt::Component {
 public:
  void OnTouchDown();
};
