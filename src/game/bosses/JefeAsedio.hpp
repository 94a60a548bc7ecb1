#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Color.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "game/bosses/Boss.hpp"

// The boss of "battlefield": a knight whose armour shots only spark off. He drops waves of three
// minions; once a wave is cleared the catapult comes out, and three of its rocks beat him. Every
// ten seconds he crouches, leaps off the top of the screen, follows Quorl as a growing shadow,
// drops where Quorl stood and lies stunned for four seconds.
class JefeAsedio : public Boss {
 public:
  static constexpr int LIFE = 3;
  static constexpr int POINTS_PER_HIT = 100;
  static constexpr float FILL_PER_HIT = 0.33f;
  // The stored progress this boss unlocks: stage 4 becomes selectable.
  static constexpr int UNLOCKED_LEVEL = 4;
  static constexpr int WAVE = 3;
  static constexpr float BOUNCE_HEIGHT = -13;
  // His fall from the top: from this second of it he drops this far every frame.
  static constexpr float DROP_FROM = 4;
  static constexpr float DROP_STEP = 3;
  // The collider he gets back after a leap or a rock hit.
  static constexpr glm::vec2 COLLIDER_OFFSET{0.08f, -2.98f};
  static constexpr float COLLIDER_RADIUS = 3.47f;
  // The label says when he can be hurt: grey during a wave, yellow while the catapult is out.
  static constexpr zapt::Color SHIELDED_COLOUR{116.0f / 255, 116.0f / 255, 116.0f / 255, 1};
  static constexpr zapt::Color OPEN_COLOUR{1, 1, 0, 1};

  inline static bool recibeGolpe = false;
  inline static int numeroMinions = 0;
  inline static bool isShowing = false;
  inline static bool maxCharge = false;

  // Scene-editor fields.
  zapt::PhysicsMaterial2D mat;
  zapt::Ref<zapt::GameObject> Muerte;
  zapt::Ref<zapt::GameObject> minions;
  zapt::AudioClip* sonidoEntrada = nullptr;
  zapt::AudioClip* sonidoFalla = nullptr;
  zapt::AudioClip* sonidoGolpeCatapulta = nullptr;
  zapt::Ref<zapt::GameObject> efecto_caida;
  zapt::Ref<zapt::GameObject> sombra;
  zapt::Ref<zapt::GameObject> efecto_bala_rota;

  zapt::Ref<zapt::GameObject> sombraEnMovimiento;

  JefeAsedio();

  // The charge bar shown again, empty, for a new wave.
  static void showChargeBar();

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

  double getTiempo() const { return tiempo; }
  float getFillLifeBar() const { return fillLifeBar; }
  bool isCrouching() const { return presalto; }
  bool isRising() const { return salto; }
  bool isFalling() const { return cae; }
  bool isStunned() const { return aturdido; }
  // Off the ground between the crouch and the landing: no collider, nothing reaches him.
  bool isAirborne() const { return presalto || salto || cae; }

 private:
  void dropWave();
  void dropMinion();
  // True while the frame ends in the recovery from a rock hit.
  bool recoverFromRock();
  void newWave();
  void followJumpCycle();
  void crouch();
  void rise();
  void fall();
  void trackHero(float heroX);
  void leap();
  void landWhereDue();
  void endStun();
  void openCatapultPhase();
  void takeRock();
  void die();
  void touchedHero();

  static void colourLabel(zapt::Color colour);
  zapt::GameObject* hero() const;
  bool hasCollider() const;
  void getUp();
  void play(zapt::AudioClip* clip, float volume = 1);

  double tiempo = 0;
  bool presalto = false;
  bool salto = false;
  bool cae = false;
  bool aturdido = false;
  bool addcollider = false;
  float x = -18;
};
