#pragma once
#include <SDL.h>

#include "engine/render/DrawList.hpp"
#include "platform/sdl/DrawItemPainter.hpp"

namespace zapt {

class FfmpegVideoBackend;
class TextRenderer;
class TextureCache;

// Paints a whole frame: black first, so that whatever no camera covers shows as bars; then each
// camera inside its own pixel rectangle, cleared to its background colour; then the screen-space
// canvases over everything. Videos a camera shows go behind its items (far plane) or over them
// (near plane).
class DrawListPainter {
 public:
  DrawListPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text);

  void paint(const DrawList& list);
  // Items over the whole frame, after paint: the runtime's own notices.
  void paintOver(const std::vector<DrawItem>& items);
  // Before the textures of the scene that ends are let go.
  void sceneChanging() { items_.sceneChanging(); }
  void showVideos(FfmpegVideoBackend* videos) { videos_ = videos; }

 private:
  void paintCamera(const CameraDraw& camera);
  // A rectangle in screen pixels with y up, as SDL's y-down pixel rectangle.
  SDL_Rect toSdl(const Rect& rect) const;

  SDL_Renderer* renderer_;
  TextRenderer& text_;
  DrawItemPainter items_;
  FfmpegVideoBackend* videos_ = nullptr;
};

}  // namespace zapt
