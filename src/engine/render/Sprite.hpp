#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/content/Resource.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Rect.hpp"

namespace zapt {

class Resources;

// One frame of a sprite sheet, addressed by its name alone: {"sprite": "rapid"}.
class Sprite : public Resource {
 public:
  Sprite(std::string name, std::filesystem::path image, glm::ivec2 imageSize, Rect rect, glm::vec2 pivot,
         float pixelsPerUnit);

  const std::string& name() const { return name_; }
  // The sheet's image file and its size in pixels.
  const std::filesystem::path& image() const { return image_; }
  glm::ivec2 imageSize() const { return imageSize_; }
  // The frame in the image, in pixels from the image's top-left corner.
  const Rect& rect() const { return rect_; }
  // The point the sprite is placed by, as fractions of the rect from its bottom-left corner.
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // Size in world units at scale 1.
  glm::vec2 size() const { return rect_.size() / pixelsPerUnit_; }
  // The sprite's own extent around its pivot, in world units at scale 1.
  Bounds bounds() const;
  // Texture coordinates (0..1 from the image's top-left) of a point of the frame given as fractions
  // from the frame's bottom-left corner.
  glm::vec2 uv(glm::vec2 fraction) const;
  // Its sheet's page counts as in use again.
  void reused(Resources& resources) override;

 private:
  std::string name_;
  std::filesystem::path image_;
  glm::ivec2 imageSize_;
  Rect rect_;
  glm::vec2 pivot_;
  float pixelsPerUnit_;
};

template <>
struct ResourceTraits<Sprite> {
  static constexpr const char* key = "sprite";
  static std::unique_ptr<Sprite> load(Resources& resources, const std::string& path);
};

}  // namespace zapt
