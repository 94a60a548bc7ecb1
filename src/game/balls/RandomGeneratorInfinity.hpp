#pragma once
#include <vector>

#include "engine/core/Ref.hpp"
#include "game/balls/BallSpawner.hpp"

// The ball spawner of the infinite mode: four of its five templates at random, and an interval that
// shrinks down to 2 s.
class RandomGeneratorInfinity : public BallSpawner {
 public:
  inline static zapt::Ref<RandomGeneratorInfinity> Instance;
  static constexpr float FLOOR = 2;
  // Draws fall in [0, 4): the fifth template is never chosen.
  static constexpr int CHOICES = 4;

  zapt::Ref<zapt::GameObject> bola1;
  zapt::Ref<zapt::GameObject> bola2;
  zapt::Ref<zapt::GameObject> bola3;
  zapt::Ref<zapt::GameObject> bola4;
  zapt::Ref<zapt::GameObject> bola5;

  static void setStatus(bool newStatus);

  void Awake() override;
  void Start() override;

 protected:
  zapt::GameObject* chooseTemplate() override;
  float intervalFloor() const override { return FLOOR; }

 private:
  std::vector<zapt::Ref<zapt::GameObject>> bolas;
};
