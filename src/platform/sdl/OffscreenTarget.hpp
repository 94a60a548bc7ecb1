#pragma once
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace zapt {

// A software renderer drawing into memory: frames with no window at all, for benchmarks and
// checks of what a frame holds.
class OffscreenTarget {
 public:
  // Null when SDL cannot make the surface or the renderer.
  static std::unique_ptr<OffscreenTarget> open(int width, int height);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget();

  SDL_Renderer* renderer() const { return renderer_; }

 private:
  OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace zapt
