#pragma once
#include "game/weapons/StraightShot.hpp"

// The shooting ball's shot, built in code: a trigger tagged "Pelota", so it hurts the hero and
// counts as a ball wherever balls are looked for, falling 0.1 a frame until the keyboard game is
// over. Nothing ends it.
class DisparoEnemigo : public StraightShot {
 public:
  static constexpr float FALL_SPEED = -0.1f;
  static constexpr const char* SPRITE = "bala_enemigo";
  // On the balls' layer, so the hero's shield keeps it off as it keeps the balls off.
  static constexpr const char* LAYER = "Pelotas";

  DisparoEnemigo() : StraightShot(FALL_SPEED) {}

  void Start() override;
  // It reacts to nothing it touches; what it touches reacts to it.
  void OnTriggerEnter2D(zapt::Collider2D&) override {}

 protected:
  std::span<const Ending> endings() const override { return {}; }
};
