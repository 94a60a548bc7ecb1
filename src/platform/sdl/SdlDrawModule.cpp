/*
 * Draws a frame in a fixed order: textures for the images in use, the draw list, the share notice
 * over it, the optional capture, then the present.
 */
#include "platform/sdl/SdlDrawModule.hpp"

#include <SDL.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "platform/sdl/DrawListPainter.hpp"
#include "platform/sdl/FrameCapture.hpp"
#include "platform/sdl/ShareSheet.hpp"
#include "platform/sdl/TextureCache.hpp"

namespace zapt {

void SdlDrawModule::sceneUnloading() {
  Resources& resources = Engine::current().resources();
  SpriteAtlas::of(resources).beginScene();
  resources.tellUseAfresh();
  // The textures stay until the next render, when the images in use are asked for again and the
  // rest can be dropped.
  sceneChanged_ = true;
}

void SdlDrawModule::render() {
  const std::vector<std::filesystem::path>& images =
      SpriteAtlas::of(Engine::current().resources()).imagesInUse();
  if (sceneChanged_) {
    painter_.sceneChanging();
    textures_.useOnly(images);
    sceneChanged_ = false;
  } else {
    textures_.prepare(images);
  }
  painter_.paint(DrawList::Collect());
  if (share_) painter_.paintOver(share_->notice(Screen::width(), Screen::height()));
  // A game that quits ends its run on this frame.
  if (capture_ && (capture_->wanted() || Engine::current().quitRequested())) capture_->grab(renderer_);
  // The capture has to come first, as SDL does not promise the drawn pixels survive a present.
  SDL_RenderPresent(renderer_);
}

}  // namespace zapt
