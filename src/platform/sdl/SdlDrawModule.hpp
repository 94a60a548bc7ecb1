#pragma once
#include "engine/core/EngineModule.hpp"

struct SDL_Renderer;

namespace zapt {

class DrawListPainter;
class FrameCapture;
class ShareSheet;

// The frame's drawing step, added to the engine by the desktop runtime: after LateUpdate and the
// UI's layout it paints what the scene shows and presents it, keeping a copy first when asked to.
class SdlDrawModule : public EngineModule {
 public:
  SdlDrawModule(SDL_Renderer* renderer, DrawListPainter& painter, FrameCapture* capture,
                const ShareSheet* share = nullptr)
      : renderer_(renderer), painter_(painter), capture_(capture), share_(share) {}

  void render() override;

 private:
  SDL_Renderer* renderer_;
  DrawListPainter& painter_;
  FrameCapture* capture_;    // null: no copies
  const ShareSheet* share_;  // its notice goes over the frame
};

}  // namespace zapt
