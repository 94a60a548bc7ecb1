#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/content/Color.hpp"
#include "engine/render/Rect.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace zapt {

class Sprite;

// A corner of a drawn triangle: where it lands in screen pixels (origin at the bottom-left of the
// window, y up) and which point of the texture it shows (0..1 from the image's top-left).
struct DrawVertex {
  glm::vec2 position;
  glm::vec2 uv;
};

// One thing to draw, already in screen space, so a backend only rasterises.
struct DrawItem {
  enum class Kind { Sprite, Image, Text };

  Kind kind = Kind::Sprite;
  // The texture is sprite->image(); null draws the triangles in plain colour.
  const Sprite* sprite = nullptr;
  // Tint for sprites and images, colour of the letters for text (alpha included).
  Color color;
  // Sprites and images: a triangle list, three vertices per triangle.
  std::vector<DrawVertex> triangles;

  // Text only: the string laid out inside `rect` (screen pixels), wrapped at its width.
  std::string text;
  float fontSize = 0;  // in screen pixels
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Rect rect;
};

}  // namespace zapt
