/*
 * Turns a frame's draw list into SDL calls in back-to-front order. Each camera's pixel rectangle
 * becomes both the clip and the area of its background fill, and its items and videos are then
 * drawn under that clip. The clip and the draw blend mode are state of the shared renderer, so a
 * step that changes them must leave them as the next one expects.
 */
#include "platform/sdl/DrawListPainter.hpp"

#include <cmath>

#include "platform/sdl/FfmpegVideoBackend.hpp"
#include "platform/sdl/SdlColor.hpp"
#include "platform/sdl/TextRenderer.hpp"

namespace zapt {

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
    : renderer_(renderer), text_(text), items_(renderer, textures, text) {}

SDL_Rect DrawListPainter::toSdl(const Rect& rect) const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &height);
  // Edges are rounded rather than sizes, so rectangles that meet at 320.5 both take 321 and leave
  // no gap. With a height of 1080, y from 0 to 540 gives top 540 and bottom 1080.
  const int x0 = static_cast<int>(std::lround(rect.xMin()));
  const int x1 = static_cast<int>(std::lround(rect.xMax()));
  const int top = height - static_cast<int>(std::lround(rect.yMax()));
  const int bottom = height - static_cast<int>(std::lround(rect.yMin()));
  return SDL_Rect{x0, top, x1 - x0, bottom - top};
}

void DrawListPainter::paint(const DrawList& list) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const CameraDraw& camera : list.cameras()) paintCamera(camera);
  // The last camera's clip would otherwise cut the overlay.
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawItem& item : list.overlay()) items_.paint(item);
  items_.endFrame();
  text_.endFrame();
}

void DrawListPainter::paintOver(const std::vector<DrawItem>& items) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawItem& item : items) items_.paint(item);
}

void DrawListPainter::paintCamera(const CameraDraw& camera) {
  const SDL_Rect area = toSdl(camera.pixelRect);
  if (area.w <= 0 || area.h <= 0) return;
  SDL_RenderSetClipRect(renderer_, &area);
  // A camera's clear is opaque whatever the alpha of its colour.
  const SDL_Color background = sdlColor(camera.backgroundColor);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(renderer_, &area);
  // SDL blends untextured geometry by this mode, so it must be back before the items.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (videos_) videos_->paint(*camera.camera, VideoRenderMode::CameraFarPlane, area);
  for (const DrawItem& item : camera.items) items_.paint(item);
  if (videos_) videos_->paint(*camera.camera, VideoRenderMode::CameraNearPlane, area);
}

}  // namespace zapt
