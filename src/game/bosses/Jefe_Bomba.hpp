#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/bosses/Enemy.hpp"
#include "game/bosses/minion.hpp"

class GameLogic;

// The boss of "pipe Valley": a big bouncing bomb that takes five hits. Each hit makes it
// invulnerable for a while behind its energy shield, sends a shock wave and splits the large
// minions; the fifth leaves its death object.
class Jefe_Bomba : public Enemy {
 public:
  static constexpr float DISMINUCION_TAMAÑO = 0.7f;
  static constexpr int LIFE = 5;
  static constexpr int POINTS_PER_HIT = 30;
  // The stored progress this boss unlocks: stage 2 becomes selectable.
  static constexpr int UNLOCKED_LEVEL = 2;

  // The life bar's number label.
  inline static zapt::Ref<zapt::Text> puntuacion;

  // Scene-editor fields.
  bool invulnerable = false;
  zapt::Ref<zapt::GameObject> Explosion;
  zapt::Ref<zapt::GameObject> expansiva;
  zapt::Ref<zapt::GameObject> muerte;
  zapt::Ref<zapt::GameObject> escudoEnergia;
  zapt::AudioClip* sonidoExplosion = nullptr;
  float tiempoInvulnerable = 0;

  zapt::Ref<zapt::Animator> movimientoPelota;
  // The minion being split.
  zapt::Ref<minion> pelotaGenerada;

  // Every minion of size 1 or 0.7 on the screen becomes two of the next size down.
  void dividirBolas();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  static bool isDamagingShot(const zapt::GameObject& object);
  void showLifeBar();
  void setBool(const char* parameter, bool value);
  void takeHit();
  void showHitOnLifeBar();
  void hurt();
  void die();
  static void unlockNextStage();
  void splitMinion(zapt::GameObject& ball);

  // True while the boss is in its high band.
  bool choque = false;
  zapt::Ref<zapt::AudioSource> audioSource;
  double tiempo = 0;
  float fillLifeBar = 1;
  zapt::Ref<GameLogic> gameLogic;
};
