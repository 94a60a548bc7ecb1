#pragma once
#include <functional>

union SDL_Event;

namespace zapt {

class SdlWindow;

// Empties SDL's event queue once a frame. The window's own business stays here: closing it asks
// the game to quit, a resize reaches Screen, F11 and Alt+Enter toggle fullscreen. Everything else
// goes on to `forward` (the input).
class EventPump {
 public:
  using Forward = std::function<void(const SDL_Event&)>;

  EventPump(SdlWindow& window, Forward forward) : window_(window), forward_(std::move(forward)) {}

  // False once the window has been closed.
  bool pump();

  // The keys that toggle fullscreen: F11, and Enter with Alt held.
  static bool isFullscreenToggle(const SDL_Event& event);

 private:
  SdlWindow& window_;
  Forward forward_;
  bool open_ = true;
};

}  // namespace zapt
