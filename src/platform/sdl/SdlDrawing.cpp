/*
 * Builds the drawing parts for one renderer and connects them to an engine. The painter is
 * declared last, so the textures and text it is given already exist.
 */
#include "platform/sdl/SdlDrawing.hpp"

#include "engine/core/Engine.hpp"
#include "engine/video/VideoModule.hpp"
#include "platform/sdl/SdlDrawModule.hpp"

namespace zapt {

SdlDrawing::SdlDrawing(SDL_Renderer* renderer, const std::filesystem::path& contentDir,
                       const std::filesystem::path& videoModule, TextureCache::Pages pages)
    : renderer_(renderer),
      textures_(renderer, pages),
      text_(renderer, contentDir / "fonts"),
      videos_(renderer, videoModule),
      painter_(renderer, textures_, text_) {
  painter_.showVideos(&videos_);
}

void SdlDrawing::attach(Engine& engine, FrameCapture* capture, const ShareSheet* share) {
  // The painter was given this same backend, which links the engine's players to what is painted.
  engine.module<VideoModule>()->setBackend(&videos_);
  engine.addModule(std::make_unique<SdlDrawModule>(renderer_, painter_, textures_, capture, share));
}

}  // namespace zapt
