#include "platform/sdl/DrawItemPainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

// Two triangles that make an upright rectangle, its texture upright in it too (what a sprite with no
// turn draws): where it lands, the texture's corners at its top-left and bottom-right, and whether
// it shows mirrored. On the software renderer it is drawn as one copy: a blit, filtered as the
// accelerated renderers filter, and free of the overflow of large triangles.
struct Upright {
  SDL_FRect target;
  SDL_FPoint uvTopLeft, uvBottomRight;
};

std::optional<Upright> uprightOf(const std::vector<SDL_Vertex>& v) {
  if (v.size() != 6) return std::nullopt;
  const auto [left, right] = std::minmax(
      {v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x, v[4].position.x, v[5].position.x});
  const auto [top, bottom] = std::minmax(
      {v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y, v[4].position.y, v[5].position.y});
  if (!(right > left && bottom > top)) return std::nullopt;
  // The texture coordinate of each corner, found from the first vertex there.
  std::array<std::optional<SDL_FPoint>, 4> uvAt;
  std::array<int, 2> missing{-1, -1};  // the corner each triangle leaves out
  for (size_t i = 0; i < v.size(); ++i) {
    const bool atLeft = v[i].position.x == left;
    const bool atTop = v[i].position.y == top;
    if (!atLeft && v[i].position.x != right) return std::nullopt;
    if (!atTop && v[i].position.y != bottom) return std::nullopt;
    std::optional<SDL_FPoint>& uv = uvAt[(atTop ? 0 : 2) + (atLeft ? 0 : 1)];
    if (!uv) uv = v[i].tex_coord;
    if (uv->x != v[i].tex_coord.x || uv->y != v[i].tex_coord.y) return std::nullopt;
  }
  for (int triangle = 0; triangle < 2; ++triangle) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex& corner = v[triangle * 3 + k];
      seen |= 1 << ((corner.position.y == top ? 0 : 2) + (corner.position.x == left ? 0 : 1));
    }
    if (__builtin_popcount(seen) != 3) return std::nullopt;
    missing[triangle] = __builtin_ctz(~seen & 0xf);
  }
  // The two must leave out opposite corners, so they meet along a diagonal and cover the rectangle.
  if (missing[0] + missing[1] != 3) return std::nullopt;
  const SDL_FPoint topLeft = *uvAt[0], topRight = *uvAt[1], bottomLeft = *uvAt[2], bottomRight = *uvAt[3];
  const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y &&
                       topLeft.x == bottomLeft.x && topRight.x == bottomRight.x;
  if (!upright) return std::nullopt;
  return Upright{{left, top, right - left, bottom - top}, topLeft, bottomRight};
}

// The part of the texture an upright rectangle shows, in texels, and how it is mirrored.
struct UprightSource {
  SDL_Rect rect;
  SDL_RendererFlip flip;
};

UprightSource sourceOf(SDL_Texture* texture, const Upright& rectangle) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const auto texel = [](float uv, int size) {
    return static_cast<int>(std::lround(uv * static_cast<float>(size)));
  };
  const auto [u0, u1] = std::minmax(rectangle.uvTopLeft.x, rectangle.uvBottomRight.x);
  const auto [v0, v1] = std::minmax(rectangle.uvTopLeft.y, rectangle.uvBottomRight.y);
  const SDL_Rect source{texel(u0, width), texel(v0, height), texel(u1, width) - texel(u0, width),
                        texel(v1, height) - texel(v0, height)};
  const int flip = (rectangle.uvTopLeft.x > rectangle.uvBottomRight.x ? SDL_FLIP_HORIZONTAL : 0) |
                   (rectangle.uvTopLeft.y > rectangle.uvBottomRight.y ? SDL_FLIP_VERTICAL : 0);
  return UprightSource{source, static_cast<SDL_RendererFlip>(flip)};
}

// SDL's software renderer draws a copy in whole pixels, its place and size cut to integers. A copy
// that stretches or mirrors is drawn from a copy made to that size once, so it is a plain blit.
void copyUpright(SDL_Renderer* renderer, StretchedCopies& stretched, SDL_Texture* texture, SDL_Color color,
                 const Upright& rectangle) {
  if (!texture) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &rectangle.target);
    return;
  }
  UprightSource source = sourceOf(texture, rectangle);
  const int width = static_cast<int>(rectangle.target.w);
  const int height = static_cast<int>(rectangle.target.h);
  const bool stretches = source.rect.w != width || source.rect.h != height;
  if ((stretches || source.flip != SDL_FLIP_NONE) && width > 0 && height > 0) {
    if (SDL_Texture* copy = stretched.get({texture, source.rect, width, height, source.flip})) {
      texture = copy;
      source = UprightSource{{0, 0, width, height}, SDL_FLIP_NONE};
    }
  }
  const SDL_FRect target{rectangle.target.x, rectangle.target.y, static_cast<float>(width),
                         static_cast<float>(height)};
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (source.flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer, texture, &source.rect, &target);
  } else {
    SDL_RenderCopyExF(renderer, texture, &source.rect, &target, 0, nullptr, source.flip);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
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
    : renderer_(renderer), textures_(textures), text_(text), stretched_(renderer) {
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
  for (size_t i = 0; i < item.triangles.size() / 3 * 3; ++i) {
    const DrawVertex& v = item.triangles[i];
    vertices_.push_back(SDL_Vertex{{v.position.x, height - v.position.y}, color, {v.uv.x, v.uv.y}});
  }
  if (!software_) {
    draw(texture, vertices_);
  } else if (const auto rectangle = uprightOf(vertices_)) {
    copyUpright(renderer_, stretched_, texture, color, *rectangle);
  } else {
    drawInPieces(texture);
  }
}

void DrawItemPainter::endFrame() { stretched_.endFrame(); }

void DrawItemPainter::sceneChanging() { stretched_.forget(); }

void DrawItemPainter::draw(SDL_Texture* texture, const std::vector<SDL_Vertex>& triangles) {
  if (triangles.empty()) return;
  SDL_RenderGeometry(renderer_, texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

// The triangles too large for the software renderer are drawn in pieces, in their place among the rest.
void DrawItemPainter::drawInPieces(SDL_Texture* texture) {
  smaller_.clear();
  for (size_t i = 0; i + 2 < vertices_.size(); i += 3) {
    const SDL_Vertex& a = vertices_[i];
    const SDL_Vertex& b = vertices_[i + 1];
    const SDL_Vertex& c = vertices_[i + 2];
    if (tooLargeForSoftware(a, b, c)) {
      draw(texture, smaller_);
      smaller_.clear();
      drawPieces(texture, a, b, c);
    } else {
      smaller_.insert(smaller_.end(), {a, b, c});
    }
  }
  draw(texture, smaller_);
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
