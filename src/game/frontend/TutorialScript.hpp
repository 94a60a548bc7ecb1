#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

// The tutorial's three steps: move the hero, shoot a ball that hangs in the air, then a closing
// card whose button (Complete_Tutorial) opens stage 1. Each step's button appears once the player
// has done what the step asks.
class TutorialScript : public zapt::Component {
 public:
  // Where the hero stands in the shooting step, right under the target.
  static constexpr float HERO_SHOOTING_X = 8.6f;
  static constexpr float TARGET_SCALE = 0.59f;
  // A new target hangs once there has been no ball for longer than this.
  static constexpr double RESPAWN_SECONDS = 1;

  // Scene-editor fields.
  zapt::Ref<zapt::Button> initShootTutorial;
  zapt::Ref<zapt::Button> initHubTutorial;
  zapt::Ref<zapt::Button> finishTutorial;
  zapt::Ref<zapt::GameObject> controles;
  zapt::Ref<zapt::GameObject> disparo;
  zapt::Ref<zapt::Image> textTutorial;
  zapt::Ref<zapt::GameObject> bomba;
  zapt::Ref<zapt::GameObject> instruccionesDisparo;
  zapt::Ref<zapt::GameObject> instruccionesJoy;

  void Start() override;
  void Update() override;

  void initShoot();
  void initHub();
  void activeShootTutorial();

  bool shootingTime() const { return isShootingTime; }

 private:
  void firstMovement();
  void respawnTarget();
  void firstShot();
  void spawnTarget();

  bool goToShoot = true;
  bool goToHub = true;
  bool isShootingTime = false;
  glm::vec3 pelota_postion{9.272f, 4.188f, -11.82f};
  double tiempo = 0;
};
