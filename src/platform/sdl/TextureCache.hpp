#pragma once
#include <filesystem>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace zapt {

// PNG images loaded once into textures of one renderer. An image that fails to load is logged once
// and then drawn as nothing.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Null when the image cannot be loaded.
  SDL_Texture* get(const std::filesystem::path& png);
  size_t size() const { return textures_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::map<std::filesystem::path, SDL_Texture*> textures_;  // null: failed before
};

}  // namespace zapt
