#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/balls/stoptimeleftscript.hpp"
#include "game/flow/ProjectNames.hpp"

namespace zapt {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace zapt

// The time stop, on the hero: touching a stop-time pick-up freezes every ball and pauses the
// spawner for `lenght` seconds, with a countdown and, in the last 2 s, blinking balls; then the balls
// drop again with a fresh push and the spawner goes on.
class TimePowerupScript : public zapt::Component {
 public:
  static constexpr const char* SOURCE_OBJECT = "Item Source";
  static constexpr const char* ACTIVATED_CLIP = "sfx/powerup/findTime";
  static constexpr const char* EFFECT_TEMPLATE = "time_efect";
  // Heard as the balls move again.
  static constexpr const char* RESUME_SOUND = "sfx/powerup/timeResume";
  static constexpr const char* RELEASED_LAYER = layers::PELOTAS;
  // The siege boss keeps the spawner stopped for its whole fight.
  static constexpr const char* SIEGE_BOSS = "Boss asedio(Clone)";
  static constexpr float EFFECT_DEPTH = -22;
  static constexpr float RELEASE_SPEED = 2;
  static constexpr double BLINK_LEAD = 2;
  static constexpr double BLINK_HIDDEN = 0.1;
  static constexpr double BLINK_SHOWN = 0.2;
  static constexpr double BLINK_TICK = 0.1;

  // Content fields.
  float lenght = 3;
  zapt::Ref<stoptimeleftscript> stoptimeleft;
  // Pause and resume the infinite-mode spawner instead of the arcade one.
  bool infinite_mode = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zapt::Collision2D& collision) override;

  void detenerObjetos(const std::vector<zapt::GameObject*>& objetos);
  void MoverBolas(const std::vector<zapt::GameObject*>& objetos);
  zapt::Sequence BlinkBalls(float timeBlinking);

  bool running() const { return tiempo_power; }
  double stoppedFor() const { return tiempo_parado; }

 private:
  void activate(glm::vec3 effectPoint);
  void release();
  // A lost level, or one won by beating its boss, keeps its balls where the end froze them and
  // its spawner stopped.
  static bool levelOver();
  static bool levelLost();
  static bool bossBeaten();
  static void showBalls(bool shown);

  bool tiempo_power = false;
  double tiempo_parado = 0;
  zapt::Ref<zapt::AudioSource> audioSource;
  zapt::AudioClip* timeActivatedSound = nullptr;
};
