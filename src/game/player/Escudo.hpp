#pragma once
#include "engine/core/Component.hpp"

// The shield above Quorl: it follows the hero, turns balls away, blinks through its last 3 seconds
// and breaks when its time is up.
class Escudo : public zapt::Component {
 public:
  static constexpr const char* BREAK_TEMPLATE = "Escudo_rompe";
  static constexpr float ABOVE_HERO = 2;
  static constexpr float IN_FRONT = -2;
  static constexpr float BLINK_LEAD = 3;
  // The alpha runs 0 -> 1 -> 0 every 2 / BLINK_RATE seconds: every 0.25 s.
  static constexpr float BLINK_RATE = 8;

  // Set on the template.
  float ShieldTime = 0;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

  void Destruccion();

  double elapsed() const { return tiempo; }
  // The blink's alpha at game time `t`: a triangle wave over [0, 1].
  static float blinkAlpha(double t);

 private:
  void followHero();

  double tiempo = 0;
};
