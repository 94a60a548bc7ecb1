#pragma once
#include <SDL.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/input/Key.hpp"

namespace zapt {

class InputEvents;

// Turns SDL's events into the game's input reports: keys, the mouse's left button as touch 0,
// fingers as touches, the first game controller's button 0 and left stick, window focus.
// Positions reach the game in drawable pixels from the window's top-left corner.
class SdlInputBridge {
 public:
  using PixelsPerPoint = std::function<float()>;

  SdlInputBridge(InputEvents& events, PixelsPerPoint pixelsPerPoint)
      : events_(events), pixelsPerPoint_(std::move(pixelsPerPoint)) {}
  SdlInputBridge(const SdlInputBridge&) = delete;
  SdlInputBridge& operator=(const SdlInputBridge&) = delete;
  ~SdlInputBridge();

  void handle(const SDL_Event& event);

  // The game's key for an SDL key, if it reads that key at all.
  static std::optional<Key> keyOf(SDL_Keycode key);

 private:
  void handleKey(const SDL_KeyboardEvent& key);
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void handleController(const SDL_Event& event);
  void openFirstController();
  void closeController();
  // The lowest touch number not in use (the mouse holds 0 while its button is down).
  int freeTouchId() const;

  InputEvents& events_;
  PixelsPerPoint pixelsPerPoint_;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
  SDL_GameController* controller_ = nullptr;
  SDL_JoystickID controllerId_ = -1;
};

}  // namespace zapt
