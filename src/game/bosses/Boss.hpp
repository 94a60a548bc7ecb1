#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Color.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/bosses/Enemy.hpp"

class GameLogic;
namespace zapt {
class Rigidbody2D;
}

// What the bosses of the arcade stages do the same way. A boss derives from Boss instead of Enemy,
// hands its numbers to the constructor and strings the steps together in its own order:
//
//   JefeFetido::JefeFetido() : Boss(BossRules{5, 50, 0.2f, 3, {"Flecha", "Gancho", "Escopeta"}}) {}
//
//   on start     takeOwnParts() (animator, audio source, the referee "StartEnd"), setBool("idle", true),
//                showLifeBar() (life from the rules, its number in yellow, the bar full)
//   each frame   countInvulnerability(tiempo) ticks the boss's own timer and ends the window
//   a contact    if (acceptsHit(shot)) { countHit(); ... } (life, label, fill, points)
//   the death    endFight() (balls frozen, drops stopped, life bar gone, "Level" raised), or the
//                steps on their own: freezeBalls, stopSpawner, removeLifeBar, unlockLevel
//   stunned      removeBody() / restoreBody(material, offset, radius)
//   gliding      glideTowards(point, step, oldX, oldY) each physics step, true on arrival
//
// `invulnerable` and `tiempoInvulnerable` live here so the energy shield (EscudoCentral) reads every
// boss alike; each boss lists them in its own registration with its other scene-editor fields.
// Minions are split with MinionSplit, death objects wait out their animation with BossDeath.
struct BossRules {
  int life = 5;
  int pointsPerHit = 0;
  // What each hit takes off the life bar's fill.
  float fillPerHit = 0.2f;
  // The "Level" stored once the boss is beaten: the next stage becomes selectable.
  int unlocksLevel = 0;
  // The tags of the hero's shots that hurt this boss.
  std::vector<std::string> harmedBy;
  zapt::Color labelColour = YELLOW;

  static constexpr zapt::Color YELLOW{1, 1, 0, 1};
};

class Boss : public Enemy {
 public:
  // A bounce off the hero: positive on purpose, for the single frame until the bounce height is
  // written again.
  static constexpr float HERO_TOUCH_HEIGHT = 7;
  // The life bar's number label.
  inline static zapt::Ref<zapt::Text> puntuacion;

  // Scene-editor fields, listed by each boss.
  bool invulnerable = false;
  float tiempoInvulnerable = 0;

  explicit Boss(BossRules rules) : rules_(std::move(rules)) {}

  const BossRules& rules() const { return rules_; }
  // The shot's tag is one that hurts this boss; whether it is hurt now is acceptsHit's call.
  bool isHarmedBy(const zapt::GameObject& shot) const;
  // The energy shield that showed this boss's invulnerability has popped.
  virtual void shieldEnded() {}

  // Every object tagged "Pelota" goes; the death objects clear the field for the walk off with it.
  static void clearBalls();

 protected:
  void takeOwnParts();
  void showLifeBar();
  void setBool(const char* parameter, bool value);
  // Touched by the hero, the boss springs up off him and turns killer; true if it was the hero.
  bool bounceOffHero(const zapt::GameObject& touched);
  // The height bands both ways: sinking below `killerBelow` in the high band (`choque`) the boss
  // turns killer ("asesino" on, "idle" off); rising above `calmAbove` out of it, it idles again.
  // The second test reads what the first left.
  void followBands(float y, float killerBelow, float calmAbove, bool& choque);

  // A boss already beaten takes no more hits, though its colliders last to the end of the frame.
  bool acceptsHit(const zapt::GameObject& shot) const {
    return life > 0 && !invulnerable && isHarmedBy(shot);
  }
  // One life off, shown on the label and the bar, and the hit's points; the picture shakes (harder
  // on the last hit) and the points rise from the boss.
  void countHit();
  // While invulnerable, `timer` runs; past `tiempoInvulnerable` the boss can be hurt again.
  void countInvulnerability(double& timer);

  void endFight();
  void freezeBalls();
  static void stopSpawner();
  static void removeLifeBar();
  void unlockLevel() const;

  void removeBody();
  // One physics step of a glide to `point`: each axis moves `step` towards it, each test reading
  // where the moves before it left the boss, so within a step of the point the two moves of an axis
  // cancel. `oldX`, `oldY` take where the step found him. True once the boss stands still there.
  bool glideTowards(glm::vec2 point, float step, float& oldX, float& oldY);
  // A new default body and a circle collider of the boss's own measures; the body, to push it.
  zapt::Rigidbody2D& restoreBody(zapt::PhysicsMaterial2D material, glm::vec2 offset, float radius);

  zapt::Ref<zapt::Animator> movimientoPelota;
  zapt::Ref<zapt::AudioSource> audioSource;
  zapt::Ref<GameLogic> gameLogic;
  float fillLifeBar = 1;

 private:
  // Where a hit's "+N" starts, from the boss's position: over its head, in front of it.
  static constexpr glm::vec3 POINTS_RISE_FROM{0, 4, -1};

  void showImpact() const;

  BossRules rules_;
};
