#pragma once
#include <string>

#include "engine/core/Component.hpp"

// A points holder on the hero.
class Score : public zapt::Component {
 public:
  void addScore(int amount);
  int points() const { return score; }

 private:
  int score = 0;
  std::string rank;
};
