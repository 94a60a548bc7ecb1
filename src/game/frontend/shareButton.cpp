#include "game/frontend/shareButton.hpp"

#include "engine/app/Application.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/ShownField.hpp"
#include "game/score/Puntuacion.hpp"

using namespace zapt;

std::string shareButton::challenge(int points) {
  return "Te reto a superar mi puntuacion de " + std::to_string(points) + " puntos en Quorl Zapt. " +
         Project::current().link("store");
}

void shareButton::Start() {
  // The platform tells of focus changes only; this is where the game stands now.
  isFocus = Application::isFocused();
  if (!shareButtons) return;
  Ref<shareButton> self(this);
  shareButtons->onClick.AddListener([self] {
    if (self) self->OnShareButtonClick();
  });
}

void shareButton::OnApplicationFocus(bool focused) { isFocus = focused; }

void shareButton::OnShareButtonClick() {
  shareMessage = challenge(Puntuacion::pntos);
  ShareScreenshot();
}

void shareButton::ShareScreenshot() {
  if (!isProcessing) StartSequence(ShareScreenshotInAnroid());
}

// The sheet opens after the frame with the press has been drawn and half a second has passed, so a
// press in between still changes what is sent; the next share waits until the player is back.
Sequence shareButton::ShareScreenshotInAnroid() {
  isProcessing = true;
  co_await EndOfFrame();
  co_await WaitForSeconds(SHARE_DELAY);
  Application::Share(shareMessage, SHARE_TITLE);
  co_await WaitUntil([this] { return isFocus; });
  isProcessing = false;
}

ZAPT_COMPONENT(shareButton, FIELD(shareButtons), SHOWN(shareMessage, message),
               SHOWN(isProcessing, processing));
