#pragma once
#include "engine/core/Component.hpp"

// A red flash over the field when the hero is hit: its image (full screen, letting touches through)
// lights up and fades. It watches the hero's lives, so every hit that costs one, the last included,
// shows.
class HitFlash : public zapt::Component {
 public:
  float intensidad = 0.45f;  // the image's alpha at the moment of the hit
  float duracion = 0.3f;     // seconds of real time to fade out

  void Start() override;
  void Update() override;

 private:
  // The hero's lives now; none without a hero.
  static int heroLives();
  void show(float alpha);

  int vidas = 0;
  float edad = 0;
};
