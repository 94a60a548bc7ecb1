#pragma once
#include "engine/core/Component.hpp"

// Turns a minion hit into points: the smaller the minion, the more it is worth.
class CombosScript : public zapt::Component {
 public:
  // `scale` is the minion's horizontal scale.
  static void Hit(float scale);
};
