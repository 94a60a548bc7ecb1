#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

// The siege stage's sky: every seven seconds one of two fireballs comes down, each from where its
// template was placed.
class fireballs_asedio : public zapt::Component {
 public:
  static constexpr float EVERY = 7;

  // Scene-editor fields.
  zapt::Ref<zapt::GameObject> fireball_1;
  zapt::Ref<zapt::GameObject> fireball_2;

  void Update() override;

 private:
  void drop();

  double tiempo = 0;
};
