#pragma once
#include <SDL.h>

#include <map>
#include <tuple>

namespace zapt {

// For SDL's software renderer, which stretches a texture by making temporary surfaces on every copy
// (and on every mirrored copy, stretched or not): a part of a texture stretched once to a whole-pixel
// size and mirrored, kept in a texture of that size, so each frame draws it with a plain 1:1 copy
// that blends and tints it as the stretching copy would have. A copy not asked for in a frame is let
// go at its end, so only what is on screen is kept.
class StretchedCopies {
 public:
  struct Key {
    SDL_Texture* texture;
    SDL_Rect source;
    int width, height;  // of the copy, in pixels
    SDL_RendererFlip flip;
    auto tied() const {
      return std::tie(texture, source.x, source.y, source.w, source.h, width, height, flip);
    }
    bool operator<(const Key& other) const { return tied() < other.tied(); }
  };

  explicit StretchedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  StretchedCopies(const StretchedCopies&) = delete;
  StretchedCopies& operator=(const StretchedCopies&) = delete;
  ~StretchedCopies() { forget(); }

  // The copy for this key, made when it is first asked for; null when SDL cannot make it.
  SDL_Texture* get(const Key& key);
  // Lets go the copies not asked for since the previous end of a frame.
  void endFrame();
  // Lets go every copy: their textures are about to be let go.
  void forget();
  size_t size() const { return copies_.size(); }

 private:
  struct Copy {
    SDL_Texture* texture;
    bool asked;  // since the last end of a frame
  };
  SDL_Texture* make(const Key& key);
  void stretchInto(SDL_Texture* copy, const Key& key);

  SDL_Renderer* renderer_;
  std::map<Key, Copy> copies_;
};

}  // namespace zapt
