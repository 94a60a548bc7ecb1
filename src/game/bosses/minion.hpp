#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/bosses/Enemy.hpp"

// The little bouncing enemy of the boss stages: a shot splits it in two until it is small, then
// bursts it. Every hit scores by its size and may drop a power-up.
class minion : public Enemy {
 public:
  static constexpr float DISMINUCION_TAMAÑO = 0.7f;
  static constexpr float TAMAÑO_MINIMO = 0.6f;
  // The name of the scene object whose audio source every minion plays its hit sound through.
  static constexpr const char* SOURCE_NAME = "Minion Source";

  float tamaño = 0;
  // Scene-editor fields.
  zapt::Ref<zapt::Animator> movimientoPelota;
  zapt::Ref<zapt::GameObject> Explosion;
  zapt::Ref<zapt::GameObject> Explosionefecto;
  zapt::AudioClip* onDeadSound = nullptr;

  void setTamaño(float t);
  void setAltura(float a) { altura_salto = a; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  void split() const;
  void burst() const;
  void dropPowerUp() const;

  zapt::Ref<zapt::AudioSource> audioSource;
  // The normal face is showing.
  bool choque = true;
};
