#pragma once
#include "engine/core/Component.hpp"

// The handler of a start button: it only notes the click.
class comenzarScript : public zapt::Component {
 public:
  void ComenzarPartida();
};
