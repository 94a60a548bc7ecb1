#pragma once
#include "engine/core/Ref.hpp"
#include "game/balls/BallSpawner.hpp"

// The ball spawner of the arcade stages: one template, and an interval that shrinks down to 3 s.
class RandomGenerator : public BallSpawner {
 public:
  inline static zapt::Ref<RandomGenerator> Instance;
  static constexpr float FLOOR = 3;

  zapt::Ref<zapt::GameObject> bola;

  // Pauses (false) or resumes (true) the running scene's spawner.
  static void setStatus(bool newStatus);

  void Awake() override;

 protected:
  zapt::GameObject* chooseTemplate() override { return bola; }
  float intervalFloor() const override { return FLOOR; }
};
