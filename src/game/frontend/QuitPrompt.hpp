#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}

// The main menu's way out: its quit button (also what Escape and the back key press there) asks
// first, and only "yes" closes the game.
class QuitPrompt : public zapt::Component {
 public:
  // The question with its two answers, over the whole screen.
  zapt::Ref<zapt::GameObject> pregunta;

  void Start() override;

  void Ask();
  void Stay();
  void Leave();
};
