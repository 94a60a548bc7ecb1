#pragma once
#include <filesystem>

#include "platform/sdl/DrawListPainter.hpp"
#include "platform/sdl/FfmpegVideoBackend.hpp"
#include "platform/sdl/TextRenderer.hpp"
#include "platform/sdl/TextureCache.hpp"

struct SDL_Renderer;

namespace zapt {

class Engine;
class FrameCapture;
class ShareSheet;

// What drawing the game into one renderer takes: the sheets' textures, the text, the video players'
// pictures and the painter of the frame. Must outlive the engine it is attached to.
class SdlDrawing {
 public:
  // The fonts are those of `contentDir`/fonts; clips are decoded by the video module `videoModule`;
  // the sheets are read at the size of `pages`.
  SdlDrawing(SDL_Renderer* renderer, const std::filesystem::path& contentDir,
             const std::filesystem::path& videoModule, TextureCache::Pages pages = TextureCache::Pages::Full);

  // Adds the drawing step to the engine and gives its video players the decoder. Each frame is
  // copied into `capture` when there is one; the share sheet's notice goes over the frame.
  void attach(Engine& engine, FrameCapture* capture, const ShareSheet* share);

  DrawListPainter& painter() { return painter_; }

 private:
  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextRenderer text_;
  FfmpegVideoBackend videos_;
  DrawListPainter painter_;
};

}  // namespace zapt
