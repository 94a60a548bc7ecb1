#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class AudioSource;
class GameObject;
}  // namespace zapt

// The pause button of the touch levels: freezes game time, switches off the hero's controls,
// pauses the level music and shows "play"; a second press undoes all of it.
class Pause : public zapt::Component {
 public:
  static constexpr const char* PAUSE_SPRITE = "pause";
  static constexpr const char* PLAY_SPRITE = "play";

  // True while the game runs, false while it is paused.
  inline static bool stoped = false;

  static bool getIsPause() { return stoped; }
  static void setStoped(bool para) { stoped = para; }
  // The class-wide flag, for dumps.
  bool running() const { return stoped; }

  void Start() override;

  void DoPauseOrPlay();
  void stop();
  void play();

 private:
  void showSprite(const char* name);
  // The hero's controls, on (true) or off.
  static void setControllerEnabled(bool enabled);
  // The level music on the score object; null when the scene has none.
  zapt::AudioSource* music() const;

  zapt::Ref<zapt::GameObject> puntuacion;
};
