#pragma once
#include "engine/core/Component.hpp"

// A short shake of the picture on a boss's hit or death. It moves only where the main camera's
// picture is drawn (Camera::drawOffset), never the camera itself, so nothing the game reads or
// decides moves with it. Kicked through kick(), which puts one on the main camera when needed; the
// player can switch it off in the settings ("shake" "false" in the preferences).
class ScreenShake : public zapt::Component {
 public:
  static constexpr const char* SHAKE_KEY = "shake";
  static constexpr float HIT = 10;  // screen pixels at its strongest
  static constexpr float DEATH = 22;

  float duracion = 0.35f;  // seconds of real time from a kick to rest

  static bool enabled();
  static void setEnabled(bool on);
  // Shakes the main camera's picture by up to `strength` pixels; a stronger kick takes over.
  static void kick(float strength);

  void Update() override;
  void OnDisable() override;

 private:
  void apply(float x, float y);

  float fuerza = 0;
  float edad = 0;
};
