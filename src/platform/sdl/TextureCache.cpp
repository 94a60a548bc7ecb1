#include "platform/sdl/TextureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/services/Log.hpp"

namespace zapt {

TextureCache::~TextureCache() {
  for (const auto& [path, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* TextureCache::get(const std::filesystem::path& png) {
  if (auto it = textures_.find(png); it != textures_.end()) return it->second;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, png.string().c_str());
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    Log::Write("Cannot load image " + png.string() + ": " + IMG_GetError());
  }
  textures_[png] = texture;
  return texture;
}

}  // namespace zapt
