#include "platform/sdl/SdlDrawModule.hpp"

#include <SDL.h>

#include "engine/render/DrawList.hpp"
#include "platform/sdl/DrawListPainter.hpp"
#include "platform/sdl/FrameCapture.hpp"

namespace zapt {

void SdlDrawModule::render() {
  painter_.paint(DrawList::Collect());
  if (capture_) capture_->grab(renderer_);
  SDL_RenderPresent(renderer_);
}

}  // namespace zapt
