#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "game/bosses/Boss.hpp"

// The boss of "Stinky palace", Baron Phew: a bouncing blob king that takes five hits. Each hit stuns
// him: he floats up to his burping spot, burps, and drops back into the fight with a sideways push
// behind his energy shield. At the fifth he rises off the top of the hall and leaves his death object.
class JefeFetido : public Boss {
 public:
  static constexpr int LIFE = 5;
  static constexpr int POINTS_PER_HIT = 50;
  // The stored progress this boss unlocks: stage 3 becomes selectable.
  static constexpr int UNLOCKED_LEVEL = 3;
  // Where he floats to burp.
  static constexpr float BURP_X = -2.8f;
  static constexpr float BURP_Y = 1.9f;
  // Per physics step, on each axis.
  static constexpr float FLOAT_STEP = 0.2f;
  // The wait before the burp, and the one after it before he drops back.
  static constexpr float BURP_WAIT = 1.7f;
  // Per frame while dying; above the second he is gone.
  static constexpr float DEATH_RISE = 0.3f;
  static constexpr float GONE_ABOVE = 20;
  // The collider he drops back with.
  static constexpr glm::vec2 COLLIDER_OFFSET{-0.1f, -0.22f};
  static constexpr float COLLIDER_RADIUS = 0.56f;

  // Scene-editor fields.
  zapt::Ref<zapt::GameObject> EfectoeruptoObjeto;
  zapt::Ref<zapt::GameObject> escudoEnergia;
  zapt::PhysicsMaterial2D mat;
  zapt::Ref<zapt::GameObject> Muerte;
  double tiempoEscudo = 0;
  zapt::AudioClip* audioEructo = nullptr;

  JefeFetido();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(zapt::Collider2D& other) override;

 private:
  void rise();
  void followHeight(float y);
  void waitToBurp();
  void waitToFallBack();
  void fallBack();
  void floatToBurpPoint();
  void takeHit();
  void die();

  float tiempo = 0;
  // True while he is in his high band.
  bool choque = false;
  // Floating to the burp point, stunned.
  bool erupto = false;
  // Waiting to burp.
  bool efectoerupto = false;
  // Waiting to drop back into play.
  bool boteAgain = false;
  // Dying: rising off the top of the hall.
  bool muerete = false;
  // Where the current physics step found him.
  float oldX = 0;
  float oldY = 0;
  // Start has run: until then the life is still the last fight's, so contacts are left alone.
  bool fighting = false;
};
