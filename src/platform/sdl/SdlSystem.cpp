#include "platform/sdl/SdlSystem.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

namespace zapt {

namespace {
bool hasEnv(const char* name) {
  const char* value = SDL_getenv(name);
  return value && value[0];
}

// No X11 or Wayland display to talk to, and no video driver asked for by name (SDL_VIDEODRIVER).
// Trying anyway only fills the console with the display libraries' complaints.
bool noDisplayInSight() {
  return !hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY") && !hasEnv("SDL_VIDEODRIVER");
}

// With no display, SDL falls back to a video driver that draws nowhere; that counts as no display
// unless it was asked for by name (SDL_VIDEODRIVER=offscreen, for benchmarks).
bool drawsNowhere() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool fallback =
      driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  return fallback && !hasEnv("SDL_VIDEODRIVER");
}
}  // namespace

std::unique_ptr<SdlSystem> SdlSystem::start(Video video, std::string& problem) {
  const bool window = video == Video::Window;
  if (window && noDisplayInSight()) {
    problem = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (SDL_Init(window ? SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER : 0) != 0) {
    problem = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  if (window && drawsNowhere()) {
    problem = "no display to open a window on";
    SDL_Quit();
    return nullptr;
  }
  // Set once here, before any other thread reads SDL's hints: the window's textures filter smoothly.
  if (window) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
    problem = SDL_GetError();
    IMG_Quit();
    SDL_Quit();
    return nullptr;
  }
  return std::unique_ptr<SdlSystem>(new SdlSystem());
}

SdlSystem::~SdlSystem() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace zapt
