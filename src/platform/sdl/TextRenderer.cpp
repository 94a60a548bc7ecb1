/*
 * Turns text requests into textures and keeps both the textures and the fonts in maps keyed by
 * what was asked for. A request that misses the image map goes through font(), which opens a face
 * or reuses one, and the result is stamped with frame_. endFrame() advances that counter and frees
 * what has not been stamped lately, so it has to run once per drawn frame for the ages to mean
 * anything.
 */
#include "platform/sdl/TextRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/services/Log.hpp"

namespace zapt {

namespace {
constexpr std::uint64_t FRAMES_KEPT_UNUSED = 60;
constexpr int LARGEST_PIXEL_SIZE = 512;

int ttfAlign(TextRenderer::Align align) {
  switch (align) {
    case TextRenderer::Align::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextRenderer::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextRenderer::Align::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {}

// Has to run while the renderer and SDL_ttf are still up, since it destroys textures of the one
// and closes faces of the other.
TextRenderer::~TextRenderer() {
  for (auto& [request, cached] : images_) SDL_DestroyTexture(cached.image.texture);
  for (auto& [key, font] : fonts_) {
    if (font.face) TTF_CloseFont(font.face);
  }
}

TTF_Font* TextRenderer::font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.face;
  }
  const std::filesystem::path file = fontDir_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* opened = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!opened) Log::Write("Cannot open font " + file.string() + ": " + TTF_GetError());
  // A failure is stored as well, as a null face, so this size and weight is neither opened nor
  // logged again.
  fonts_[key] = Font{opened, frame_};
  return opened;
}

const TextRenderer::Image* TextRenderer::render(const Request& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  if (auto it = images_.find(request); it != images_.end()) {
    // Only the image is stamped here, not its font. A font may thus be closed while its texts
    // still show, which is fine because a finished texture no longer needs it.
    it->second.lastUsed = frame_;
    return &it->second.image;
  }
  TTF_Font* face = font(std::min(request.pixelSize, LARGEST_PIXEL_SIZE), request.bold);
  if (!face) return nullptr;
  // The alignment is state of the face, which requests with different alignments share, so it is
  // set before each rendering.
  TTF_SetFontWrappedAlign(face, ttfAlign(request.align));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(face, request.text.c_str(), SDL_Color{255, 255, 255, 255},
                                     static_cast<Uint32>(std::max(request.wrapWidth, 0)));
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const Image image{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Map entries stay put when others are added or erased, so the pointer holds until endFrame()
  // drops this very entry.
  return &(images_[request] = Cached{image, frame_}).image;
}

void TextRenderer::endFrame() {
  ++frame_;
  std::erase_if(images_, [this](auto& entry) {
    // An image last used in frame 100 survives while frame_ is at most 160 and goes when it
    // reaches 161.
    if (frame_ - entry.second.lastUsed <= FRAMES_KEPT_UNUSED) return false;
    SDL_DestroyTexture(entry.second.image.texture);
    return true;
  });
  // A font that failed stays, so that it is logged once.
  std::erase_if(fonts_, [this](auto& entry) {
    if (!entry.second.face || frame_ - entry.second.lastUsed <= FRAMES_KEPT_UNUSED) return false;
    TTF_CloseFont(entry.second.face);
    return true;
  });
}

}  // namespace zapt
