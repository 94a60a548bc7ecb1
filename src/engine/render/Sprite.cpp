/*
 * Works out a frame's extent and texture coordinates, and loads sprites as copies of the atlas's
 * entries.
 */
#include "engine/render/Sprite.hpp"

#include "engine/content/Resources.hpp"
#include "engine/render/SpriteAtlas.hpp"

namespace zapt {

Sprite::Sprite(std::string name, std::filesystem::path image, glm::ivec2 imageSize, Rect rect,
               glm::vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      image_(std::move(image)),
      imageSize_(imageSize),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

Bounds Sprite::bounds() const {
  const glm::vec2 s = size();
  // The centre relative to the pivot: a pivot of (0.5, 0) and a size of (2, 4) put it at (0, 2).
  const glm::vec2 center = (glm::vec2(0.5f) - pivot_) * s;
  return Bounds{{center, 0.0f}, {s, 0.0f}};
}

glm::vec2 Sprite::uv(glm::vec2 fraction) const {
  // Fractions count upwards but image rows count downwards, hence 1 - y.
  const glm::vec2 pixel{rect_.x + fraction.x * rect_.width, rect_.y + (1.0f - fraction.y) * rect_.height};
  return pixel / glm::vec2(imageSize_);
}

// Called for its side effect of marking the image as in use; the result is not needed.
void Sprite::reused(Resources& resources) { SpriteAtlas::of(resources).find(name_); }

std::unique_ptr<Sprite> ResourceTraits<Sprite>::load(Resources& resources, const std::string& path) {
  const Sprite* found = SpriteAtlas::of(resources).find(path);
  return found ? std::make_unique<Sprite>(*found) : nullptr;
}

}  // namespace zapt
