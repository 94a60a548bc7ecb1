#pragma once
#include <glm/vec2.hpp>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/bosses/Boss.hpp"

// The boss of "oven factor", the Grillhog: a bouncing furnace ringed with thorns that enters behind
// its energy shield and takes five hits, each followed by the shield again. On a timer it stokes its
// fire and fires a volley of thorns (`pinchos`); every hit makes the timer a second shorter. At the
// fifth it glides to a point near the middle of the hall and leaves its death object.
class JefePincho : public Boss {
 public:
  static constexpr int LIFE = 5;
  static constexpr int POINTS_PER_HIT = 80;
  // The stored progress this boss unlocks: stage 5 becomes selectable.
  static constexpr int UNLOCKED_LEVEL = 5;
  static constexpr float BOUNCE_HEIGHT = -10;
  // Below the first the boss turns killer; it calms down above the second.
  static constexpr float KILLER_BELOW = -9;
  static constexpr float CALM_ABOVE = -6;
  // Seconds from one skill to the next at full life; each hit takes a second off.
  static constexpr float TIME_SKILL = 5.5f;
  static constexpr float SKILL_SHORTENED_PER_HIT = 1;
  // Into the skill: the volley, then the end.
  static constexpr float TIME_SKILL_EXECUTE = 0.8f;
  static constexpr float TIME_SKILL_END = 1;
  // Where it glides to die, per physics step on each axis, and where its death object stands.
  static constexpr glm::vec2 DEATH_POINT{-1.4f, -2.3f};
  static constexpr float GLIDE_STEP = 0.2f;
  static constexpr float DEATH_RISE = 2;
  static constexpr float DEATH_Z = -3;

  // Scene-editor fields.
  zapt::Ref<zapt::GameObject> pinchos;
  zapt::Ref<zapt::GameObject> Muerte;
  zapt::Ref<zapt::GameObject> escudoEnergia;
  zapt::AudioClip* sonidoSkill = nullptr;

  JefePincho();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

  // Shown in dumps.
  float timeSkill() const { return time_skill; }
  double timeSkillStart() const { return time_skill_start; }
  bool skillRunning() const { return skill; }
  bool dying() const { return pre; }
  bool highBand() const { return choque; }

 private:
  void startSkill();
  void runSkill();
  void fireVolley();
  void followHeight(float y);
  void takeHit();
  void die();
  void spawnShield();

  bool choque = true;
  bool skill = false;
  bool execute = false;
  bool pre = false;
  double time_skill_start = 0;
  float time_skill_execute = TIME_SKILL_EXECUTE;
  float time_skill = TIME_SKILL;
  float time_skill_end = TIME_SKILL_END;
  float oldX = DEATH_POINT.x;
  float oldY = DEATH_POINT.y;
  double tiempo = 0;
};
