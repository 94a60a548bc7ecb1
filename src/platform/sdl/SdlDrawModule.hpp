#pragma once
#include "engine/core/EngineModule.hpp"

struct SDL_Renderer;

namespace zapt {

class FrameCapture;

// The frame's drawing step, added to the engine by the desktop runtime: it draws the scene into
// the renderer after LateUpdate and presents it, keeping a copy first when asked to.
class SdlDrawModule : public EngineModule {
 public:
  SdlDrawModule(SDL_Renderer* renderer, FrameCapture* capture) : renderer_(renderer), capture_(capture) {}

  void render() override;

 private:
  SDL_Renderer* renderer_;
  FrameCapture* capture_;  // null: no copies
};

}  // namespace zapt
