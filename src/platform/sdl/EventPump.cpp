/*
 * Drains the SDL queue in one call, applying window events to the window and handing events to the
 * input callback. Resizes, moves and F11 do both.
 */
#include "platform/sdl/EventPump.hpp"

#include <SDL.h>

#include "platform/sdl/SdlWindow.hpp"

namespace zapt {

bool EventPump::isFullscreenToggle(const SDL_Event& event) {
  // Key repeat is ignored, or holding the key would flip the mode again and again.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
  return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

bool EventPump::pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      // Draining goes on after a quit, and the flag stays false for later calls.
      open_ = false;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      window_.syncScreenSize();
      window_.noteWindowed();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MOVED) {
      window_.noteWindowed();
    } else if (isFullscreenToggle(event)) {
      window_.toggleFullscreen();
      // Alt+Enter is the window's alone; F11 is also one of the game's keys.
      if (event.key.keysym.sym != SDLK_F11) continue;
    }
    if (forward_ && event.type != SDL_QUIT) forward_(event);
  }
  return open_;
}

}  // namespace zapt
