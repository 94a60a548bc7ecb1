#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/bosses/Boss.hpp"
#include "game/bosses/minion.hpp"

// The boss of "pipe Valley": a big bouncing bomb that takes five hits. Each hit makes it
// invulnerable for a while behind its energy shield, sends a shock wave and splits the large
// minions; the fifth leaves its death object.
class Jefe_Bomba : public Boss {
 public:
  static constexpr float DISMINUCION_TAMAÑO = minion::DISMINUCION_TAMAÑO;
  static constexpr int LIFE = 5;
  static constexpr int POINTS_PER_HIT = 30;
  // The stored progress this boss unlocks: stage 2 becomes selectable.
  static constexpr int UNLOCKED_LEVEL = 2;

  // Content fields.
  zapt::Ref<zapt::GameObject> Explosion;
  zapt::Ref<zapt::GameObject> expansiva;
  zapt::Ref<zapt::GameObject> muerte;
  zapt::Ref<zapt::GameObject> escudoEnergia;
  zapt::AudioClip* sonidoExplosion = nullptr;

  // The minion being split.
  zapt::Ref<minion> pelotaGenerada;

  Jefe_Bomba();

  // Every minion of size 1 or 0.7 on the screen becomes two of the next size down.
  void dividirBolas();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  void hurt();
  void die();
  void splitMinion(zapt::GameObject& ball);

  // True while the boss is in its high band.
  bool choque = false;
  double tiempo = 0;
};
