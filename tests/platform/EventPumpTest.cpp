/*
 * Feeds hand-built SDL key events to EventPump::isFullscreenToggle and checks its yes-or-no answer
 * against a table. The events are plain structs filled in by key(), so neither a window nor SDL's
 * event queue takes part.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/EventPump.hpp"

namespace zapt {
namespace {

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  return event;
}

TEST(EventPump, FullscreenTogglesOnF11AndAltEnterOnly) {
  struct Case {
    const char* what;
    SDL_Event event;
    bool toggles;
  };
  const Case cases[] = {
      {"F11", key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE), true},
      {"F11 with Alt", key(SDL_KEYDOWN, SDLK_F11, KMOD_LALT), true},
      {"left Alt+Enter", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true},
      {"right Alt+Enter", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT), true},
      {"Alt+keypad Enter", key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT), true},
      {"Enter alone", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE), false},
      {"Ctrl+Enter", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL), false},
      {"F11 released", key(SDL_KEYUP, SDLK_F11, KMOD_NONE), false},
      {"F11 held down (key repeat)", key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1), false},
      {"Alt+Space", key(SDL_KEYDOWN, SDLK_SPACE, KMOD_LALT), false},
  };
  // The rows share this one assertion, so the row's name is printed to tell which one failed.
  // EXPECT rather than ASSERT lets the rows after a mismatch still run.
  for (const Case& c : cases) EXPECT_EQ(EventPump::isFullscreenToggle(c.event), c.toggles) << c.what;
}

}  // namespace
}  // namespace zapt
