/*
 * Copies the renderer's output into a surface it owns, from which a PNG or single pixels can be
 * read. The surface is reused from grab to grab while the output keeps its size.
 */
#include "platform/sdl/FrameCapture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/services/Log.hpp"

namespace zapt {

FrameCapture::~FrameCapture() { SDL_FreeSurface(surface_); }

bool FrameCapture::grab(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  if (!surface_ || surface_->w != width || surface_->h != height) {
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // The old surface is already gone here, so a failed allocation leaves the capture empty.
    if (!surface_) return false;
  }
  return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface_->pixels, surface_->pitch) ==
         0;
}

bool FrameCapture::save(const std::filesystem::path& png) const {
  if (!surface_) {
    Log::Write("No frame was drawn to save as " + png.string());
    return false;
  }
  if (IMG_SavePNG(surface_, png.string().c_str()) != 0) {
    Log::Write("Cannot write " + png.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

unsigned FrameCapture::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  Uint32 value = 0;
  // Rows are stepped by pitch, which may exceed four bytes times the width.
  std::memcpy(&value, static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4,
              sizeof(value));
  Uint8 r = 0, g = 0, b = 0, a = 0;
  // SDL unpacks the channels by the surface's format, so the result is the same on either byte
  // order: opaque red gives 0xFF0000FF.
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return (unsigned(r) << 24) | (unsigned(g) << 16) | (unsigned(b) << 8) | a;
}

int FrameCapture::width() const { return surface_ ? surface_->w : 0; }
int FrameCapture::height() const { return surface_ ? surface_->h : 0; }

}  // namespace zapt
