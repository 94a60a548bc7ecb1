#pragma once
#include "engine/core/EngineModule.hpp"

struct SDL_Renderer;

namespace zapt {

class DrawListPainter;
class FrameCapture;
class ShareSheet;
class TextureCache;

// The frame's drawing step, added to the engine by the desktop runtime: after LateUpdate and the
// UI's layout it paints what the scene shows and presents it, keeping a copy first when asked to.
// Every sheet the content loaded so far can show is made ready before the frame is painted, so a
// scene's first frame has them all and none is decoded in the middle of play; on a scene's first
// frame the sheets only the scene before it used are let go.
class SdlDrawModule : public EngineModule {
 public:
  SdlDrawModule(SDL_Renderer* renderer, DrawListPainter& painter, TextureCache& textures,
                FrameCapture* capture, const ShareSheet* share = nullptr)
      : renderer_(renderer), painter_(painter), textures_(textures), capture_(capture), share_(share) {}

  void sceneUnloading() override;
  void render() override;

 private:
  SDL_Renderer* renderer_;
  DrawListPainter& painter_;
  TextureCache& textures_;
  FrameCapture* capture_;      // null: no copies
  const ShareSheet* share_;    // its notice goes over the frame
  bool sceneChanged_ = false;  // since the last frame
};

}  // namespace zapt
