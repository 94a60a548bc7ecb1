#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/sequence/Sequence.hpp"
#include "engine/ui/Button.hpp"

// The result board's share button: challenges friends with the level's points and a link to the
// game's store page. One share at a time, until the player is back in the game.
class shareButton : public zapt::Component {
 public:
  static constexpr const char* SHARE_TITLE = "Share your high score";
  // The wait before the share sheet opens, in game time.
  static constexpr double SHARE_DELAY = 0.5;

  // Scene-editor field.
  zapt::Ref<zapt::Button> shareButtons;

  // The challenge for a score, ending on the store page named "store" in the project's links.
  static std::string challenge(int points);

  void Start() override;
  void OnApplicationFocus(bool focused) override;

  void OnShareButtonClick();
  void ShareScreenshot();
  zapt::Sequence ShareScreenshotInAnroid();

  const std::string& message() const { return shareMessage; }
  bool processing() const { return isProcessing; }

 private:
  bool isFocus = false;
  std::string shareMessage;
  bool isProcessing = false;
};
