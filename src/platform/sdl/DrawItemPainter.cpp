#include "platform/sdl/DrawItemPainter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.hpp"
#include "platform/sdl/SdlColor.hpp"
#include "platform/sdl/TextRenderer.hpp"
#include "platform/sdl/TextureCache.hpp"

namespace zapt {

namespace {
TextRenderer::Align horizontalOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return TextRenderer::Align::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextRenderer::Align::Right;
    default:
      return TextRenderer::Align::Left;
  }
}

// 0 top, 0.5 middle, 1 bottom: how far down the free space the text goes.
float verticalOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}
}  // namespace

float DrawItemPainter::outputHeight() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &height);
  return static_cast<float>(height);
}

void DrawItemPainter::paint(const DrawItem& item) {
  if (item.kind == DrawItem::Kind::Text) {
    paintText(item);
  } else {
    paintTriangles(item);
  }
}

void DrawItemPainter::paintTriangles(const DrawItem& item) {
  if (item.triangles.size() < 3 || item.color.a <= 0) return;
  SDL_Texture* texture = item.sprite ? textures_.get(item.sprite->image()) : nullptr;
  // A sprite whose image failed to load is drawn as nothing, not as a plain block.
  if (item.sprite && !texture) return;
  const float height = outputHeight();
  const SDL_Color color = sdlColor(item.color);
  vertices_.clear();
  for (const DrawVertex& v : item.triangles) {
    vertices_.push_back(SDL_Vertex{{v.position.x, height - v.position.y}, color, {v.uv.x, v.uv.y}});
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size() / 3 * 3),
                     nullptr, 0);
}

void DrawItemPainter::paintText(const DrawItem& item) {
  if (item.color.a <= 0) return;
  const TextRenderer::Request request{.text = item.text,
                                      .pixelSize = static_cast<int>(std::lround(item.fontSize)),
                                      .bold = item.bold,
                                      .wrapWidth = static_cast<int>(std::floor(item.rect.width)),
                                      .align = horizontalOf(item.alignment)};
  const TextRenderer::Image* image = text_.render(request);
  if (!image) return;
  const auto width = static_cast<float>(image->width);
  const auto imageHeight = static_cast<float>(image->height);
  const TextRenderer::Align align = request.align;
  float x = item.rect.x;
  if (align == TextRenderer::Align::Center) x += (item.rect.width - width) / 2;
  if (align == TextRenderer::Align::Right) x += item.rect.width - width;
  const float top = outputHeight() - item.rect.yMax();
  const float y = top + (item.rect.height - imageHeight) * verticalOf(item.alignment);
  const SDL_Color color = sdlColor(item.color);
  SDL_SetTextureColorMod(image->texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(image->texture, color.a);
  const SDL_FRect target{std::round(x), std::round(y), width, imageHeight};
  SDL_RenderCopyF(renderer_, image->texture, nullptr, &target);
}

}  // namespace zapt
