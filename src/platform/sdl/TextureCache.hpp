#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace zapt {

// PNG images loaded once into textures of one renderer. An image that fails to load is logged once
// and then drawn as nothing.
class TextureCache {
 public:
  // A sheet's page P.png may come with P.720.png beside it, the same page at two thirds of its size:
  // on a screen no taller than 720 pixels it shows as much as the full page does at 1080p, in four
  // ninths of the memory.
  enum class Pages { Full, Small };
  // The small pages when no display is taller than 720 pixels, so a window made fullscreen still
  // gets every pixel its display can show.
  static Pages pagesFor(int tallestDisplay);

  explicit TextureCache(SDL_Renderer* renderer, Pages pages = Pages::Full)
      : renderer_(renderer), pages_(pages) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Null when the image cannot be loaded.
  SDL_Texture* get(const std::filesystem::path& png);
  // Loads the images from `images[prepared()]` on, decoding them side by side on worker threads,
  // so none is decoded in the middle of play when it is first drawn.
  void prepare(const std::vector<std::filesystem::path>& images);
  size_t prepared() const { return prepared_; }
  // A new scene's images: the textures of the others are let go (a page both scenes show is kept),
  // then these are prepared from the first.
  void useOnly(const std::vector<std::filesystem::path>& images);
  size_t size() const { return textures_.size(); }

 private:
  struct Decoded {
    SDL_Surface* surface;  // null when the image could not be read
    std::string error;
  };
  static Decoded decode(const std::filesystem::path& png);
  // The file a page is read from: its small copy when those are wanted and it has one.
  std::filesystem::path source(const std::filesystem::path& png) const;
  SDL_Texture* upload(const std::filesystem::path& png, const Decoded& decoded);

  SDL_Renderer* renderer_;
  Pages pages_;
  std::map<std::filesystem::path, SDL_Texture*> textures_;  // null: failed before
  size_t prepared_ = 0;
};

}  // namespace zapt
