/*
 * Moves one camera between menu screens laid out in space, and times the intro, the wipes and the
 * sliding panels. The wipe and panel buttons record a target, and FixedUpdate carries the movement
 * on from that state, while the other screen buttons place the camera at once. Start resets the
 * intro: the camera, the skip button, the loop video, and the two flags that let leaving the intro
 * and starting the loop clip happen once each.
 */
#include "game/frontend/MainMenuScript.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "game/score/PuntosFinales.hpp"

using namespace zapt;

namespace {
// The screens, by where the camera stands to show them.
const glm::vec3 INTRO_SCREEN{0, 0, -100};
const glm::vec3 MAIN_MENU_SCREEN{1000, 0, -100};
const glm::vec3 ARCADE_SCREEN{2000, 0, -100};
const glm::vec3 RAMPAGE_SCREEN{2000, -750, -100};
const glm::vec3 SHOP_SCREEN{2000, -1500, -100};
const glm::vec3 ACHIEVEMENTS_SCREEN{2000, -2250, -100};
const glm::vec3 WEBSITE_SCREEN{2000, -3750, -100};
// Where a panel waits below the main menu screen before it rises; it stops once above 0.
const glm::vec3 PANEL_BELOW{1000, -750, 0};
// Added per fixed step: from -750 a panel needs 38 steps to get above 0 and comes to rest at 10.
constexpr float PANEL_STEP = 20;
constexpr double LEAVE_INTRO_AT = 9.5;
// Just short of LEAVE_INTRO_AT, so after the jump the intro still has to play past 9.5 before the
// camera leaves.
constexpr double START_PRESSED_AT = 9.4;
// The loop clip starts this long before the intro ends.
constexpr double LOOP_LEAD = 1;
// How far into its animation the wipe covers the screen.
constexpr float WIPE_COVERS_AT = 0.47f;

const char* const MAIN_PANEL = "MainMenu";
const char* const SETTINGS_PANEL = "SettingsMenu";
const char* const WIPE_COPY = "Main Camera/Transicion(Clone)";

void moveBy(GameObject& panel, float dy) {
  panel.transform().setPosition(panel.transform().position() + glm::vec3(0, dy, 0));
}
}  // namespace

void MainMenuScript::Start() {
  placeCamera(INTRO_SCREEN);
  NextTransitionPosition = {0, 0, 0};
  // The skip button is for players who have seen the intro once; coming back from a level counts
  // as having seen it, but skips it anyway.
  const bool firstLaunch = Prefs::GetString(MENU_SKIP_KEY, "").empty();
  // The first launch stores the mark here, so the next ordinary visit finds it and offers the skip
  // button.
  if (firstLaunch || PuntosFinales::goToArcade) {
    if (skipButton) skipButton->SetActive(false);
    Prefs::SetString(MENU_SKIP_KEY, "true");
  } else if (skipButton) {
    skipButton->SetActive(true);
  }
  if (videoPStart2) videoPStart2->Stop();
  changeVideo = true;
  changescreen = true;
}

// Order matters: an outgoing panel that has finished hands over to the incoming one within the
// same step, and the wipe comes last so that its camera position wins over the one leaveIntro
// sets.
void MainMenuScript::FixedUpdate() {
  returnFromLevel();
  leaveIntro();
  startLoopVideo();
  endIntro();
  slideOutgoing();
  slideIncoming();
  followWipe();
}

void MainMenuScript::returnFromLevel() {
  if (!PuntosFinales::goToArcade) return;
  PressStartButton();
  ArcadeButton();
  // Lowered after use, or the jump and a fresh wipe would start again at each step.
  PuntosFinales::goToArcade = false;
}

void MainMenuScript::leaveIntro() {
  if (introTime() > LEAVE_INTRO_AT && changescreen) {
    // Without this latch the camera would be pulled back to the main menu on every step past 9.5.
    changescreen = false;
    placeCamera(MAIN_MENU_SCREEN);
  }
}

void MainMenuScript::startLoopVideo() {
  // A 10 s intro starts the loop clip at 9 s. Without startVideo the length is 0 and the threshold
  // -1, so the clip starts on the first step.
  if (introTime() >= introLength() - LOOP_LEAD && changeVideo) {
    changeVideo = false;
    if (videoPStart2) videoPStart2->Play();
  }
}

void MainMenuScript::endIntro() {
  if (introTime() >= introLength() && videoPStart) videoPStart->Stop();
}

void MainMenuScript::slideOutgoing() {
  if (!ActiveWindowsDown) return;
  // A panel leaving from 0 takes 38 steps and stops at -760; when none was found, the turn passes
  // to the incoming panel at once.
  if (ActiveWindows && ActiveWindows->transform().position().y >= PANEL_BELOW.y) {
    moveBy(*ActiveWindows, -PANEL_STEP);
  } else {
    ActiveWindowsDown = false;
    NextWindowUp = true;
  }
}

void MainMenuScript::slideIncoming() {
  if (!NextWindowUp) return;
  if (NextWindow && NextWindow->transform().position().y <= 0) {
    moveBy(*NextWindow, PANEL_STEP);
  } else {
    NextWindowUp = false;
  }
}

void MainMenuScript::followWipe() {
  if (!ActiveTransition) return;
  const auto* animator = ActiveTransition->GetComponent<Animator>();
  if (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= WIPE_COVERS_AT) {
    placeCamera(NextTransitionPosition);
  }
}

void MainMenuScript::PressStartButton() {
  if (videoPStart) videoPStart->setTime(START_PRESSED_AT);
}

void MainMenuScript::ArcadeButton() { startWipe(ARCADE_SCREEN); }

void MainMenuScript::MainMenuTransitionButton() { startWipe(MAIN_MENU_SCREEN); }

void MainMenuScript::SettingsButton() { slide(MAIN_PANEL, SETTINGS_PANEL); }

void MainMenuScript::MainMenuButton() { slide(SETTINGS_PANEL, MAIN_PANEL); }

void MainMenuScript::RampageButton() { placeCamera(RAMPAGE_SCREEN); }

void MainMenuScript::ShopButton() { placeCamera(SHOP_SCREEN); }

void MainMenuScript::AchievementsButton() { placeCamera(ACHIEVEMENTS_SCREEN); }

void MainMenuScript::WebsiteButton() { placeCamera(WEBSITE_SCREEN); }

void MainMenuScript::LoadScene0() { Scenes::Load("Pantalla0"); }

void MainMenuScript::startWipe(glm::vec3 target) {
  const GameObject* wipe = Resources::Load<GameObject>(WIPE_TEMPLATE);
  Camera* camera = Camera::main();
  // Made a child of the camera, the wipe stays in view when the camera jumps.
  if (wipe && camera) Instantiate(*wipe, &camera->transform());
  // Found by path, so the camera's object name and the copy's name must go on matching WIPE_COPY.
  ActiveTransition = GameObject::Find(WIPE_COPY);
  NextTransitionPosition = target;
}

void MainMenuScript::slide(const char* outgoing, const char* incoming) {
  ActiveWindows = GameObject::Find(outgoing);
  ActiveWindowsDown = true;
  NextWindow = GameObject::Find(incoming);
  // Parked below before anything moves; slideIncoming raises it once slideOutgoing has finished
  // with the other panel.
  if (NextWindow) NextWindow->transform().setPosition(PANEL_BELOW);
}

double MainMenuScript::introTime() const { return videoPStart ? videoPStart->time() : 0; }

double MainMenuScript::introLength() const { return startVideo ? startVideo->length() : 0; }

void MainMenuScript::placeCamera(glm::vec3 position) {
  if (Camera* camera = Camera::main()) camera->transform().setPosition(position);
}

ZAPT_COMPONENT(MainMenuScript, FIELD(ActiveWindows), FIELD(ActiveWindowsDown), FIELD(NextWindow),
               FIELD(NextWindowUp), FIELD(ActiveTransition), FIELD(startVideo), FIELD(bucleVideo),
               FIELD(videoPStart), FIELD(videoPStart2), FIELD(skipButton));
ZAPT_ACTIONS(MainMenuScript, ACTION(PressStartButton), ACTION(ArcadeButton), ACTION(MainMenuTransitionButton),
             ACTION(SettingsButton), ACTION(MainMenuButton), ACTION(RampageButton), ACTION(ShopButton),
             ACTION(AchievementsButton), ACTION(WebsiteButton), ACTION(LoadScene0));
