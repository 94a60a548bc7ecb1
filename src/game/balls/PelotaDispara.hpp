#pragma once
#include "engine/core/Component.hpp"

// The shooting ball: the physics alone bounces it, shots pass through it unharmed, and every 2 s it
// drops an enemy shot from under itself.
class PelotaDispara : public zapt::Component {
 public:
  static constexpr const char* SHOT_NAME = "BalaEnemigo";
  // Seconds of game time that must have passed (strictly) since the last shot.
  static constexpr double INTERVAL = 2;
  static constexpr float SHOT_DROP = 4;
  static constexpr float SHOT_DEPTH = -1;

  void setTamaño(float nuevo);
  float Tamaño() const { return tamaño; }
  double lastShot() const { return tiempoDisparo; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  void fire();

  float tamaño = 0;
  // Game time of the last shot; the start counts as one.
  double tiempoDisparo = -1;
};
