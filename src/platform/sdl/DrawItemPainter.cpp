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

// SDL's software renderer finds a pixel's texel from its distances to a triangle's sides, which are
// products of the triangle's size, and multiplies them by the texture's extent in 32-bit integers:
// a textured triangle as large as a 1280 x 720 screen overflows them and reads outside the texture.
// Triangles wider or taller than this many pixels go to it split in four at their sides' middles,
// so its products stay within bounds for textures up to 4096 texels across.
constexpr float SOFTWARE_TRIANGLE_SPAN = 256.0f;

SDL_Vertex middle(const SDL_Vertex& a, const SDL_Vertex& b) {
  return SDL_Vertex{{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
                    a.color,
                    {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

bool tooLargeForSoftware(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
  return right - left > SOFTWARE_TRIANGLE_SPAN || bottom - top > SOFTWARE_TRIANGLE_SPAN;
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

DrawItemPainter::DrawItemPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
    : renderer_(renderer), textures_(textures), text_(text) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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
  const auto corner = [&](const DrawVertex& v) {
    return SDL_Vertex{{v.position.x, height - v.position.y}, color, {v.uv.x, v.uv.y}};
  };
  for (size_t i = 0; i + 2 < item.triangles.size(); i += 3) {
    addTriangle(texture, corner(item.triangles[i]), corner(item.triangles[i + 1]),
                corner(item.triangles[i + 2]));
  }
  drawPending(texture);
}

void DrawItemPainter::addTriangle(SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b,
                                  const SDL_Vertex& c) {
  if (software_ && tooLargeForSoftware(a, b, c)) {
    drawPending(texture);
    drawPieces(texture, a, b, c);
  } else {
    vertices_.insert(vertices_.end(), {a, b, c});
  }
}

// One call each: SDL's software renderer takes two triangles in a row that share two corners for a
// rectangle, which two pieces of a split triangle are not.
void DrawItemPainter::drawPieces(SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b,
                                 const SDL_Vertex& c) {
  if (!tooLargeForSoftware(a, b, c)) {
    const SDL_Vertex piece[] = {a, b, c};
    SDL_RenderGeometry(renderer_, texture, piece, 3, nullptr, 0);
    return;
  }
  const SDL_Vertex ab = middle(a, b);
  const SDL_Vertex bc = middle(b, c);
  const SDL_Vertex ca = middle(c, a);
  drawPieces(texture, a, ab, ca);
  drawPieces(texture, ab, b, bc);
  drawPieces(texture, ca, bc, c);
  drawPieces(texture, ab, bc, ca);
}

void DrawItemPainter::drawPending(SDL_Texture* texture) {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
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
