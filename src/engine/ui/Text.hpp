#pragma once
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace zapt {

// A text label inside its RectTransform, wrapped at the rectangle's width.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;

  void appendDraw(std::vector<DrawItem>& out) const override;
};

}  // namespace zapt
