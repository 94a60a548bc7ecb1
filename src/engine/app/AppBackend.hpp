#pragma once
#include <string>

namespace zapt {

// What the platform does for Application: the desktop runtime opens the browser, closes the window,
// shares a text and puts its window in and out of fullscreen.
class AppBackend {
 public:
  virtual ~AppBackend() = default;
  // `url` is an http or https address (Application refuses anything else).
  virtual void openURL(const std::string& url) = 0;
  // The game asked to quit; the engine stops after the current frame whatever the backend does.
  virtual void quit() = 0;
  // Offers `text` to the system's sharing (Android's share sheet under `title`; a clipboard elsewhere).
  virtual void shareText(const std::string& text, const std::string& title) = 0;
  // A window that can fill the screen or not (the desktop); false where the game always fills it.
  virtual bool canGoFullscreen() const = 0;
  virtual bool fullscreen() const = 0;
  virtual void setFullscreen(bool on) = 0;
};

}  // namespace zapt
