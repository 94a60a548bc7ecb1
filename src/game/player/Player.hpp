#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class SpriteRenderer;
}  // namespace zapt

class Controller;
class GameLogic;
class Score;
class Weapon;

// Quorl in the touch levels: walks the floor between two bounds, fires through the weapon beside
// it, takes hits with a short immune window and a blink, picks up guns, and walks off to the right
// once the stage's boss is dead. Its Controller turns the player's input into these calls.
class Player : public zapt::Component {
 public:
  // Movement stays off this long after the level starts and after each hit.
  static constexpr double MOVE_LOCK = 0.7;
  static constexpr double BLINK_STEP = 0.2;
  // The hit effect shows this far above the hero's centre.
  static constexpr float HIT_EFFECT_RISE = 6;

  // Scene-editor fields.
  int lifes = 3;
  float speed = 0.6f;
  float xPositionToVictory = 0;
  float inmuneTime = 0.5f;
  float clampedIzquierda = -22.5f;
  float clampedDerecha = 19.3f;
  bool infinite_mode = false;

  // Raised by a dead boss: the stage is won and the victory walk begins.
  inline static bool doVictory = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

  // One step; multiplier 0 is full speed, otherwise an analogue deflection in (0, 1].
  void moveRight(float multiplier);
  void moveLeft(float multiplier);
  void stop();
  void shoot();
  bool isImmune();
  void loseOneLife();
  zapt::Sequence Blink(float timeBlinking);

  bool getCanMove() const { return canMove; }
  double getLastHit() const { return lastHit; }

 private:
  void step(float multiplier, float direction);
  void clampToBounds();
  void victoryWalk();
  // A ball, a boss or a boss ray touched the hero.
  void hitBy(const zapt::GameObject& other);
  void pickUp(const zapt::GameObject& item);
  void playPickup(zapt::AudioClip* clip);
  // The top heart vanishes once its current animation has played.
  static void removeTopHeart();
  void lose();
  void setBool(const char* parameter, bool value);
  void setTrigger(const char* parameter);
  static void showAll(const std::vector<zapt::Ref<zapt::SpriteRenderer>>& renderers, bool shown);

  bool canMove = true;
  double lastHit = 0;
  zapt::Ref<Controller> controller;
  zapt::Ref<Weapon> weapon;
  zapt::Ref<Score> score;
  zapt::Ref<zapt::Animator> quorlAnimator;
  zapt::Ref<GameLogic> gameLogic;
  zapt::Ref<zapt::AudioSource> audioSourcePowerups;
  zapt::AudioClip* getShotgunSound = nullptr;
  zapt::AudioClip* getMachinegunSound = nullptr;
  zapt::AudioClip* getTriplegunSound = nullptr;
  zapt::AudioClip* getHelixgunSound = nullptr;
  zapt::Ref<zapt::AudioSource> audioSourceQuorl;
  zapt::AudioClip* quorlHittedSound = nullptr;
  zapt::Ref<zapt::GameObject> efectoGolpe;
};
