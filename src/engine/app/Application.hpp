#pragma once
#include <string>

namespace zapt {

// Application services as the game calls them.
class Application {
 public:
  // Opens an http or https address in the browser; anything else is refused with a log line.
  static void OpenURL(const std::string& url);
  // Asks the platform to quit; the engine stops after this frame.
  static void Quit();
  // Hands a text to the platform's sharing; `title` heads Android's chooser.
  static void Share(const std::string& text, const std::string& title);
  static bool isFocused();
  // The desktop's window in or out of fullscreen; a platform that always fills the screen says no.
  static bool canGoFullscreen();
  static bool isFullscreen();
  static void SetFullscreen(bool on);
};

}  // namespace zapt
