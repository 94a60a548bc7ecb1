#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace zapt {

// A text label inside its RectTransform, wrapped at the rectangle's width. An outline and a drop
// shadow keep it readable over any picture: the shadow is the text again in `shadowColor`, moved by
// `shadowDistance`; the outline is the text in `outlineColor` moved `outlineWidth` every way round
// (both in canvas units; 0 draws none).
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  Color outlineColor = Color::black();
  float outlineWidth = 0;
  Color shadowColor{0, 0, 0, 0.6f};
  glm::vec2 shadowDistance{0, 0};

  void appendDraw(std::vector<DrawItem>& out) const override;

 private:
  // The letters once, `offset` screen pixels from where they stand, in `colour`.
  static void appendCopy(const DrawItem& letters, glm::vec2 offset, Color colour, std::vector<DrawItem>& out);
};

}  // namespace zapt
