/*
 * Loads page images into textures and remembers each result by the path asked for, even when a
 * smaller file was read in its place. get() loads a single image on the spot, while prepare()
 * decodes a batch on worker threads; both end in upload(), which makes the texture and records it.
 * useOnly() changes the set of images and restarts the count that prepare() continues from.
 */
#include "platform/sdl/TextureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <future>
#include <set>

#include "engine/services/Log.hpp"

namespace zapt {

namespace {
constexpr int SMALL_PAGES_UP_TO = 720;
constexpr const char* SMALL_PAGE_SUFFIX = ".720.png";
}  // namespace

TextureCache::Pages TextureCache::pagesFor(int tallestDisplay) {
  // A height of 0 means no display is known, and then the full pages are used.
  return tallestDisplay > 0 && tallestDisplay <= SMALL_PAGES_UP_TO ? Pages::Small : Pages::Full;
}

TextureCache::~TextureCache() {
  for (const auto& [path, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* TextureCache::get(const std::filesystem::path& png) {
  if (auto it = textures_.find(png); it != textures_.end()) return it->second;
  return upload(png, decode(source(png)));
}

std::filesystem::path TextureCache::source(const std::filesystem::path& png) const {
  if (pages_ == Pages::Full) return png;
  std::filesystem::path small = png;
  // For example "page.png" becomes "page.720.png". The error code overload keeps a failed lookup
  // from throwing, and the full page is read then.
  small.replace_extension(SMALL_PAGE_SUFFIX);
  std::error_code unknown;
  return std::filesystem::is_regular_file(small, unknown) ? small : png;
}

// Decoding is most of the cost of a sheet and needs no renderer, so it is what goes to the workers;
// the textures are made here, on the renderer's thread.
void TextureCache::prepare(const std::vector<std::filesystem::path>& images) {
  std::vector<std::filesystem::path> fresh;
  // Entries before prepared_ are not looked at again, so between calls the list may only grow at
  // its end: with 3 prepared and 5 listed, just indexes 3 and 4 are checked.
  for (size_t i = prepared_; i < images.size(); ++i) {
    if (!textures_.count(images[i])) fresh.push_back(images[i]);
  }
  prepared_ = images.size();
  std::vector<std::future<Decoded>> decoding;
  for (const auto& png : fresh) {
    decoding.push_back(std::async(std::launch::async, [file = source(png)] { return decode(file); }));
  }
  for (size_t i = 0; i < fresh.size(); ++i) upload(fresh[i], decoding[i].get());
}

void TextureCache::useOnly(const std::vector<std::filesystem::path>& images) {
  const std::set<std::filesystem::path> kept(images.begin(), images.end());
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (kept.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second) SDL_DestroyTexture(it->second);
    it = textures_.erase(it);
  }
  // The count belonged to the former list. Starting from 0 costs little, as pages kept above are
  // still in textures_ and prepare() skips them.
  prepared_ = 0;
  prepare(images);
}

// SDL keeps its last error per thread, so the decoding thread reads its own.
TextureCache::Decoded TextureCache::decode(const std::filesystem::path& png) {
  SDL_Surface* surface = IMG_Load(png.string().c_str());
  return {surface, surface ? std::string() : IMG_GetError()};
}

SDL_Texture* TextureCache::upload(const std::filesystem::path& png, const Decoded& decoded) {
  SDL_Texture* texture = decoded.surface ? SDL_CreateTextureFromSurface(renderer_, decoded.surface) : nullptr;
  // Freeing a null surface does nothing. Afterwards the pointer is only compared with null, to
  // tell a failed upload from a failed decoding.
  SDL_FreeSurface(decoded.surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    Log::Write("Cannot load image " + png.string() + ": " +
               (decoded.surface ? SDL_GetError() : decoded.error));
  }
  // A null is recorded too, so get() answers it without reading the file again until useOnly()
  // drops the entry.
  textures_[png] = texture;
  return texture;
}

}  // namespace zapt
