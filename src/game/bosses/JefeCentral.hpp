#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/bosses/Boss.hpp"

// The boss of "Final core", the Core: a floating eye of a machine that takes five hits, from arrows
// and shotgun blasts only. Each hit sets off its counter-attack, paced by its animation: it drops its
// body, glides to the middle of the screen, charges, sweeps its ray across the floor, throws, and falls
// back into the fight behind its energy shield. It stays invulnerable until that shield pops. At the
// fifth hit it freezes the balls and leaves its wreck.
class JefeCentral : public Boss {
 public:
  static constexpr int LIFE = 5;
  static constexpr int POINTS_PER_HIT = 100;
  // The stored progress this boss unlocks: the last stage is beaten.
  static constexpr int UNLOCKED_LEVEL = 6;
  // Its charging point, in the middle of the screen.
  static constexpr glm::vec2 CHARGE_POINT{-1.705892f, 0.4f};
  // Per physics step, on each axis.
  static constexpr float GLIDE_STEP = 0.2f;
  // The collider it falls back with.
  static constexpr glm::vec2 COLLIDER_OFFSET{0.1149092f, -0.95f};
  static constexpr float COLLIDER_RADIUS = 4.153648f;
  // The stage's objects of its ray: the ray with its beam, the hit area and the warning sign.
  static constexpr const char* RAY_OBJECT = "Skill_Ray_boss";
  static constexpr const char* HIT_AREA_OBJECT = "SkillCollider";
  static constexpr const char* WARNING_OBJECT = "aviso_rayo";
  // The frames and the state of its animations that pace the counter-attack.
  static constexpr const char* GLIDE_FRAME = "Animaciones_Boss_Central0348_5x5_19";
  static constexpr const char* RAY_START_FRAME = "Boss_Central_Skill_animacion_00116_5x61_0";
  static constexpr const char* RAY_END_FRAME = "Boss_Central_Skill_animacion_00116_5x61_22";
  static constexpr const char* THROW_STATE = "Lanza-izquierda";
  // The warning sign's places: where the ray will start, where the throw goes, and out of view.
  static constexpr glm::vec3 WARNING_AT_RAY{-18.41f, -12.6f, -10.92f};
  static constexpr glm::vec3 WARNING_AT_THROW{15.63f, -12.6f, -10.92f};
  static constexpr glm::vec3 WARNING_AWAY{-6.31f, 99, -11};
  // Where the beam shines from while the ray burns, and where it waits out of view.
  static constexpr glm::vec3 BEAM_AT{-1.5f, 0.05f, -25};
  static constexpr glm::vec3 BEAM_AWAY{-6.31f, 99, -11};
  // The hit area waits on the side a sweep starts from (left after a hit) or ended on (right).
  static constexpr float HIT_AREA_LEFT = -23;
  static constexpr float HIT_AREA_RIGHT = 23;

  // Scene-editor fields.
  zapt::Ref<zapt::GameObject> CargarEnergia;
  zapt::Ref<zapt::GameObject> escudo;
  zapt::Ref<zapt::GameObject> muerte;
  zapt::AudioClip* sonidoExplosion = nullptr;
  zapt::PhysicsMaterial2D mat;

  // Found on start: "Skill_Ray_boss", "SkillCollider" and "aviso_rayo".
  zapt::Ref<zapt::GameObject> rayo;
  zapt::Ref<zapt::GameObject> skillCollider;
  zapt::Ref<zapt::GameObject> aviso;

  JefeCentral();

  // Only the shield ends the invulnerability this boss's hits start.
  void shieldEnded() override { invulnerable = false; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  const std::string& shownSprite() const;
  void throwing();
  void rayStarts();
  void rayEnds();
  void fallBack();
  void glideToChargePoint();
  void charge();
  void takeHit();
  void die();
  void spawnCharge() const;
  static void place(const zapt::Ref<zapt::GameObject>& object, glm::vec3 at);

  zapt::Ref<zapt::SpriteRenderer> sprites;
  // True while it is in its high band.
  bool choque = false;
  // Gliding to the charging point.
  bool carga = false;
  // A charge effect is due when the throw begins.
  bool recarga = false;
  // A hit came since the last sweep began: the next one runs to the right.
  bool derecha = true;
  // Falling back into play now.
  bool boteAgain = false;
  // The shield comes with the fall back.
  bool addShield = false;
  float centerX = CHARGE_POINT.x;
  float centerY = CHARGE_POINT.y;
  // Where the current physics step found it.
  float oldX = 0;
  float oldY = 0;
};
