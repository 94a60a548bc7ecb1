#include "platform/sdl/StretchedCopies.hpp"

namespace zapt {

SDL_Texture* StretchedCopies::get(const Key& key) {
  const auto found = copies_.find(key);
  if (found != copies_.end()) {
    found->second.asked = true;
    return found->second.texture;
  }
  SDL_Texture* copy = make(key);
  if (copy) copies_.emplace(key, Copy{copy, true});
  return copy;
}

void StretchedCopies::endFrame() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.asked) {
      it->second.asked = false;
      ++it;
    } else {
      SDL_DestroyTexture(it->second.texture);
      it = copies_.erase(it);
    }
  }
}

void StretchedCopies::forget() {
  for (const auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
  copies_.clear();
}

SDL_Texture* StretchedCopies::make(const Key& key) {
  SDL_Texture* copy =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!copy) return nullptr;
  stretchInto(copy, key);
  return copy;
}

// Drawn into the copy with no blending and no tint, so it holds the texture's own colours and alpha;
// the copy then blends as the texture does.
// Going back to the window's target, SDL puts back its clip rectangle too.
void StretchedCopies::stretchInto(SDL_Texture* copy, const Key& key) {
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(key.texture, &blend);
  SDL_SetRenderTarget(renderer_, copy);
  SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(key.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(key.texture, 255);
  const SDL_Rect whole{0, 0, key.width, key.height};
  SDL_RenderCopyEx(renderer_, key.texture, &key.source, &whole, 0, nullptr, key.flip);
  SDL_SetTextureBlendMode(key.texture, blend);
  SDL_SetTextureBlendMode(copy, blend);
  SDL_SetRenderTarget(renderer_, target);
}

}  // namespace zapt
