/*
 * Owns an SDL window with its renderer and keeps the engine's Screen size in step with the
 * renderer's output. The last placement outside fullscreen is remembered apart from the current
 * state, so a window closed in fullscreen can still be stored with its ordinary position and size.
 * Sizes come in two units, window points and drawable pixels, which differ on high-density
 * displays.
 */
#include "platform/sdl/SdlWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Screen.hpp"

namespace zapt {

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height,
                                           RendererChoice::Renderer chosen, std::string& problem) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    problem = SDL_GetError();
    return nullptr;
  }
  // Frames are paced by the runner, so the renderer never waits for the display's refresh.
  SDL_Renderer* renderer = chosen == RendererChoice::Renderer::Accelerated
                               ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)
                               : nullptr;
  // Reached both when software was chosen and when the accelerated renderer could not be made.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    problem = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::unique_ptr<SdlWindow> opened(new SdlWindow(window, renderer));
  opened->syncScreenSize();
  opened->noteWindowed();
  return opened;
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool SdlWindow::fullscreen() const {
  // SDL's desktop fullscreen flag spans two bits, one of them shared with plain fullscreen, so
  // either mode counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  syncScreenSize();
}

void SdlWindow::hide() { SDL_HideWindow(window_); }

void SdlWindow::syncScreenSize() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // An output size of zero, as after a failed query, leaves the previous screen size standing.
  if (width > 0 && height > 0) Screen::setSize(width, height);
}

void SdlWindow::noteWindowed() {
  // In fullscreen the window's bounds are the display's, and noting them would lose the place to
  // return to.
  if (fullscreen()) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlacement SdlWindow::placement() const {
  WindowPlacement now = windowed_;
  now.fullscreen = fullscreen();
  return now;
}

void SdlWindow::place(const WindowPlacement& placement) {
  std::vector<WindowPlacement::Area> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  SDL_SetWindowSize(window_, placement.width, placement.height);
  // A place left on a display that is now unplugged would put the window out of sight, so it is
  // centred instead.
  if (placement.visibleOn(displays)) {
    SDL_SetWindowPosition(window_, placement.x, placement.y);
  } else {
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  // Has to precede the toggle, because noteWindowed does nothing once the window is fullscreen.
  noteWindowed();
  if (placement.fullscreen != fullscreen()) toggleFullscreen();
  syncScreenSize();
}

float SdlWindow::pixelsPerPoint() const {
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  SDL_GetRendererOutputSize(renderer_, &pixels, nullptr);
  // A window 1280 points wide with 2560 pixels of output gives 2. When either size is unknown, 1
  // avoids a division by zero and leaves positions unscaled.
  return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

int SdlWindow::tallestDisplay() const {
  int tallest = 0;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0) tallest = std::max(tallest, bounds.h);
  }
  // Display bounds are scaled by this window's own ratio: a height of 1080 at ratio 2 gives 2160.
  // The result is 0 when no display's bounds can be read.
  return static_cast<int>(std::lround(static_cast<float>(tallest) * pixelsPerPoint()));
}

}  // namespace zapt
