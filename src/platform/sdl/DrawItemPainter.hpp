#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/DrawItem.hpp"

namespace zapt {

class TextRenderer;
class TextureCache;

// Rasterises draw items, which arrive already in screen pixels with y up, into an SDL renderer
// whose y runs down: triangles through SDL_RenderGeometry, text through the text renderer.
class DrawItemPainter {
 public:
  DrawItemPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
      : renderer_(renderer), textures_(textures), text_(text) {}

  void paint(const DrawItem& item);

 private:
  float outputHeight() const;
  void paintTriangles(const DrawItem& item);
  void paintText(const DrawItem& item);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextRenderer& text_;
  std::vector<SDL_Vertex> vertices_;  // reused from item to item
};

}  // namespace zapt
