#pragma once
#include "engine/app/AppBackend.hpp"

namespace zapt {

class ShareSheet;
class SdlWindow;

// Application services on SDL: the system's browser for addresses; a quit hides the window at once,
// while the engine finishes its frame and the runner closes it; sharing goes through the share sheet.
class SdlAppBackend : public AppBackend {
 public:
  SdlAppBackend(SdlWindow& window, ShareSheet& share) : window_(window), share_(share) {}

  void openURL(const std::string& url) override;
  void quit() override;
  // The score's share: Android's share sheet, or the clipboard with a notice.
  void shareText(const std::string& text, const std::string& title) override;
  // Android's window is always the whole screen.
  bool canGoFullscreen() const override;
  bool fullscreen() const override;
  void setFullscreen(bool on) override;

 private:
  SdlWindow& window_;
  ShareSheet& share_;
};

}  // namespace zapt
