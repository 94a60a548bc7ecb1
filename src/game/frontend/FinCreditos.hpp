#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/video/VideoPlayer.hpp"

// The end of the credits: when their video ends, or on the back button, the player goes back to
// the main menu, which opens on the arcade screen.
class FinCreditos : public zapt::Component {
 public:
  // Scene-editor field: the player of the credits video.
  zapt::Ref<zapt::VideoPlayer> videoPStart;

  void Start() override;

  void GoToMenu();
  void EndReached(zapt::VideoPlayer& player);
};
