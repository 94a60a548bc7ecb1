#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/DrawItem.hpp"
#include "platform/sdl/StretchedCopies.hpp"

namespace zapt {

class TextRenderer;
class TextureCache;

// Rasterises draw items, which arrive already in screen pixels with y up, into an SDL renderer
// whose y runs down: triangles through SDL_RenderGeometry, text through the text renderer.
class DrawItemPainter {
 public:
  DrawItemPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text);

  void paint(const DrawItem& item);
  // After the last item of a frame.
  void endFrame();
  // Before the textures of the scene that ends are let go.
  void sceneChanging();

 private:
  float outputHeight() const;
  void paintTriangles(const DrawItem& item);
  void paintText(const DrawItem& item);
  void draw(SDL_Texture* texture, const std::vector<SDL_Vertex>& triangles);
  void drawInPieces(SDL_Texture* texture);
  void drawPieces(SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextRenderer& text_;
  bool software_;                     // SDL's own rasteriser, which draws only smaller triangles right
  std::vector<SDL_Vertex> vertices_;  // reused from item to item
  std::vector<SDL_Vertex> smaller_;   // the software renderer's triangles drawn whole
  StretchedCopies stretched_;         // the software renderer's stretched and mirrored copies
};

}  // namespace zapt
