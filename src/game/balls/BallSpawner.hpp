#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

// Drops balls from the top of the screen on a shrinking timer, and at once whenever the field is
// empty. The arcade and infinite-mode spawners differ in their templates and in the shortest interval.
class BallSpawner : public zapt::Component {
 public:
  static constexpr float SHRINK = 0.3f;
  static constexpr float ENTRY_HEIGHT = 9;
  static constexpr float ENTRY_DEPTH = -11;
  static constexpr float COLUMN_SHIFT = 1.3f;
  static constexpr float SIDE_SPEED = 2;

  // Content field: the interval between timed spawns, in seconds.
  float tiempoGeneracion = 0;
  bool status = true;

  // Summed frame time since the last timed spawn.
  double elapsed() const { return tiempo; }

  void Start() override;
  void Update() override;
  void CreatePelota();

 protected:
  // The ball to copy next; null spawns nothing.
  virtual zapt::GameObject* chooseTemplate() = 0;
  // The interval stops shrinking once it is below this.
  virtual float intervalFloor() const = 0;

 private:
  void timedSpawn();

  double tiempo = 0;
};
