#pragma once

namespace zapt {
class Animator;
class GameObject;
}  // namespace zapt

// What the bouncing ball and the boss's minion share: the face that turns sad low on the screen and
// cheers up again higher up (the band between keeps it from flickering), and the tags of the shots
// that hit them.
class BallFace {
 public:
  static constexpr float SAD_BELOW = -6;
  static constexpr float HAPPY_ABOVE = -4;

  // Turns the face for the height y; `choque` is true while the normal face shows.
  static void follow(float y, bool& choque, zapt::Animator* animator);
  // "Flecha", "Gancho", "Escopeta" or "Helix".
  static bool isShot(const zapt::GameObject& object);
};
