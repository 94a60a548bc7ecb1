#pragma once
#include <memory>
#include <string>

#include "platform/sdl/RendererChoice.hpp"
#include "platform/sdl/WindowPlacement.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace zapt {

// The game's window and its renderer: resizable, 1280x720 at start unless asked otherwise, high-DPI aware.
// The size the game sees (Screen) is the drawable size in pixels, which on a high-DPI display is larger than
// the window's size in points.
class SdlWindow {
 public:
  static constexpr int START_WIDTH = 1280;
  static constexpr int START_HEIGHT = 720;

  // Null when no window or renderer can be made; `problem` then says why. The size is in points.
  static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height,
                                         RendererChoice::Renderer renderer, std::string& problem);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Renderer* renderer() const { return renderer_; }

  void toggleFullscreen();
  void hide();
  bool fullscreen() const;
  // Hands the drawable size to Screen; call after every resize.
  void syncScreenSize();
  // Drawable pixels per window point (1 on an ordinary display).
  float pixelsPerPoint() const;
  // The height in pixels of the tallest display, 0 when none is known.
  int tallestDisplay() const;

  // Where it stands now, with the place and size it last had out of fullscreen.
  WindowPlacement placement() const;
  // Moves and sizes it so; a place off every display keeps it centred on the first.
  void place(const WindowPlacement& placement);
  // Call when it moved or changed size: out of fullscreen, that is its place to remember.
  void noteWindowed();

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  WindowPlacement windowed_;
};

}  // namespace zapt
