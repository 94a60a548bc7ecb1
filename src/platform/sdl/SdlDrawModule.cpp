#include "platform/sdl/SdlDrawModule.hpp"

#include <SDL.h>

#include "platform/sdl/FrameCapture.hpp"

namespace zapt {

void SdlDrawModule::render() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (capture_) capture_->grab(renderer_);
  SDL_RenderPresent(renderer_);
}

}  // namespace zapt
