#include "engine/ui/Text.hpp"

#include <algorithm>

#include "engine/content/ComponentRegistry.hpp"

namespace zapt {

void Text::appendDraw(std::vector<DrawItem>& out) const {
  if (text.empty()) return;
  const auto corners = screenCorners();
  glm::vec2 lo = corners[0], hi = corners[0];
  for (glm::vec2 c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.color = color;
  item.text = text;
  item.fontSize = static_cast<float>(fontSize) * screenScale();
  item.bold = bold;
  item.alignment = alignment;
  item.rect = Rect::MinMax(lo, hi);
  out.push_back(std::move(item));
}

ZAPT_COMPONENT_EXTENDS(Text, Graphic, FIELD(text), FIELD(fontSize), FIELD(alignment), FIELD(bold));

}  // namespace zapt
