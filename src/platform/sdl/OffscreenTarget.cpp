/*
 * Pairs a 32-bit RGBA surface with a software renderer that draws into it, and owns both. The
 * renderer is destroyed before the surface, because the surface is its drawing target.
 */
#include "platform/sdl/OffscreenTarget.hpp"

#include <SDL.h>

namespace zapt {

std::unique_ptr<OffscreenTarget> OffscreenTarget::open(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(surface, renderer));
}

OffscreenTarget::~OffscreenTarget() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

}  // namespace zapt
