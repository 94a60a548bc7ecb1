/*
 * Turns a label into draw items, filled from back to front: the shadow copy, eight outline copies,
 * then the letters themselves. Each copy starts from the finished letter item, so text, size and
 * alignment agree and only colour and place differ.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>

#include "engine/content/ComponentRegistry.hpp"

namespace zapt {

namespace {
// Eight copies round the letters read as an even outline at the widths a HUD uses.
constexpr glm::vec2 OUTLINE_DIRECTIONS[] = {{1, 0},  {0.7071f, 0.7071f},   {0, 1},  {-0.7071f, 0.7071f},
                                            {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
}  // namespace

void Text::appendDraw(std::vector<DrawItem>& out) const {
  if (text.empty()) return;
  const auto corners = screenCorners();
  // The upright box round all four corners, since a turned label's first and third corners need
  // not be its extremes.
  glm::vec2 lo = corners[0], hi = corners[0];
  for (glm::vec2 c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  // One factor for font, shadow and outline keeps their proportions: at scale 2, size 14 becomes
  // 28 and an outline of 1 becomes 2 pixels.
  const float scale = screenScale() * look().scale;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.color = drawnColor();
  item.text = text;
  item.fontSize = static_cast<float>(fontSize) * scale;
  item.bold = bold;
  item.alignment = alignment;
  item.rect = Rect::MinMax(lo, hi);
  // Copies fade with the letters: shadow alpha 0.6 under letters at 0.5 gives 0.3.
  const float alpha = item.color.a;
  if (shadowDistance != glm::vec2(0)) {
    appendCopy(item, shadowDistance * scale,
               {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * alpha}, out);
  }
  if (outlineWidth > 0) {
    const Color edge{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * alpha};
    for (glm::vec2 d : OUTLINE_DIRECTIONS) appendCopy(item, d * outlineWidth * scale, edge, out);
  }
  out.push_back(std::move(item));
}

void Text::appendCopy(const DrawItem& letters, glm::vec2 offset, Color colour, std::vector<DrawItem>& out) {
  DrawItem copy = letters;
  copy.color = colour;
  copy.rect.x += offset.x;
  copy.rect.y += offset.y;
  out.push_back(std::move(copy));
}

ZAPT_COMPONENT_EXTENDS(Text, Graphic, FIELD(text), FIELD(fontSize), FIELD(alignment), FIELD(bold),
                       FIELD(outlineColor), FIELD(outlineWidth), FIELD(shadowColor), FIELD(shadowDistance));

}  // namespace zapt
