#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}

// What a paused level looks like: the field dimmed under "PAUSED", shown while the pause button's
// flag says the game stands still, with a cue as it stops and as it goes on. It follows the flag
// whatever pressed the button (a touch, Escape, the back key, a pad's start).
class PauseScreen : public zapt::Component {
 public:
  static constexpr const char* PAUSE_SOUND = "sfx/ui/pause";
  static constexpr const char* RESUME_SOUND = "sfx/ui/resume";

  // Shown while paused: the dim and the caption.
  zapt::Ref<zapt::GameObject> pantalla;

  void Start() override;
  void Update() override;

 private:
  bool shown = false;
};
