#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

class Boss;

// The energy bubble a boss shows while a hit keeps it invulnerable: it follows the boss, sparks
// where shots touch it and pops half a second before the boss can be hurt again.
class EscudoCentral : public zapt::Component {
 public:
  static constexpr float EARLY_END = 0.5f;
  static constexpr float Z = -14;
  static constexpr float DEFLECT_Z = -15;

  // Scene-editor fields.
  zapt::Ref<zapt::GameObject> muerte;
  zapt::Ref<zapt::GameObject> explota;
  bool invulnerable = false;

  // The first of the core, bomb, stink and thorn bosses on `boss`, or null.
  static Boss* shieldedBossOn(const zapt::GameObject& boss);
  // The invulnerability time of the boss on `boss`, 0 when it carries none of those bosses.
  static float limitOf(const zapt::GameObject& boss);

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  void end();

  double tiempo = 0;
  zapt::Ref<zapt::GameObject> boss;
};
