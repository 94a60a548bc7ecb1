#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/video/VideoClip.hpp"
#include "engine/video/VideoPlayer.hpp"

// The main menu scene: its screens stand side by side in the world and the main camera shows one at
// a time. The intro plays on the first screen until 9.5 s (or start is pressed), the loop clip takes
// over a second before the intro ends, a wipe covers the jumps to the arcade and main-menu screens,
// the main and settings panels slide past each other, and a return from a level goes straight to
// the arcade screen.
class MainMenuScript : public zapt::Component {
 public:
  static constexpr const char* MENU_SKIP_KEY = "MenuSkip";
  static constexpr const char* WIPE_TEMPLATE = "Transicion";
  // Scene-editor fields; the slide and the wipe also write some of them.
  zapt::Ref<zapt::GameObject> ActiveWindows;
  bool ActiveWindowsDown = false;
  zapt::Ref<zapt::GameObject> NextWindow;
  bool NextWindowUp = false;
  zapt::Ref<zapt::GameObject> ActiveTransition;
  zapt::VideoClip* startVideo = nullptr;
  zapt::VideoClip* bucleVideo = nullptr;  // the loop player has its own clip
  zapt::Ref<zapt::VideoPlayer> videoPStart;
  zapt::Ref<zapt::VideoPlayer> videoPStart2;
  zapt::Ref<zapt::GameObject> skipButton;

  void Start() override;
  void FixedUpdate() override;

  void PressStartButton();
  void ArcadeButton();
  void MainMenuTransitionButton();
  void SettingsButton();
  void MainMenuButton();
  void RampageButton();
  void ShopButton();
  void AchievementsButton();
  void WebsiteButton();
  void LoadScene0();

 private:
  void returnFromLevel();
  void leaveIntro();
  void startLoopVideo();
  void endIntro();
  void slideOutgoing();
  void slideIncoming();
  void followWipe();

  void startWipe(glm::vec3 target);
  void slide(const char* outgoing, const char* incoming);
  double introTime() const;
  double introLength() const;
  static void placeCamera(glm::vec3 position);

  bool changeVideo = true;
  bool changescreen = true;
  glm::vec3 NextTransitionPosition{0, 0, 0};
};
