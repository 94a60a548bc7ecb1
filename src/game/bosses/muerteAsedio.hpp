#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

// What is left of the siege boss: it falls to the ground and, once it lies there, the stage is won.
class muerteAsedio : public zapt::Component {
 public:
  // The fall per frame, and the height at which it has surely reached the ground.
  static constexpr float FALL_STEP = 0.5f;
  static constexpr float GROUND = -8;

  zapt::Ref<zapt::Animator> movimientoPelota;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

  bool hasLanded() const { return landed; }

 private:
  void land();

  bool cae = true;
  bool landed = false;
  float tiempo = 0;
};
