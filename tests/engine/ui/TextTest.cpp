/*
 * Checks the draw items a Text produces: one for a plain label, more once it has an outline and a
 * shadow. Each test lays the label out first and then compares the items' rectangles and colours
 * with those of the letters.
 */
#include <glm/geometric.hpp>

#include "engine/ui/Text.hpp"
#include "engine/ui/UIModule.hpp"
#include "engine/ui/UITest.hpp"

namespace zapt {
namespace {

class TextTest : public testing::UITest {
 protected:
  Text& label(Canvas& c) {
    auto& t = box(c, "Score", {200, 100}, {300, 60}).gameObject().AddComponent<Text>();
    t.text = "1250";
    t.color = Color{1, 1, 0, 0.5f};
    return t;
  }
  static std::vector<DrawItem> drawn(const Text& t) {
    std::vector<DrawItem> out;
    t.appendDraw(out);
    return out;
  }
};

TEST_F(TextTest, APlainLabelIsOneItem) {
  Canvas& c = canvas();
  Text& t = label(c);
  UIModule::layoutAll();
  ASSERT_EQ(drawn(t).size(), 1u);
}

// Shadow first, the eight outline copies round the letters, the letters last, over them all; the
// copies fade with the label.
TEST_F(TextTest, TheShadowAndTheOutlineAreDrawnUnderTheLettersAtTheirDistances) {
  Canvas& c = canvas();
  // Distances below are given in canvas units and must come out doubled on the screen.
  c.scaleFactor = 2;  // two screen pixels per canvas unit
  Text& t = label(c);
  t.outlineColor = Color{0, 0, 0.5f, 1};
  t.outlineWidth = 2;
  t.shadowColor = Color{0, 0, 0, 0.6f};
  t.shadowDistance = {3, -4};
  UIModule::layoutAll();
  const auto items = drawn(t);
  // One shadow, eight outline copies and the letters.
  ASSERT_EQ(items.size(), 10u);
  const DrawItem& letters = items.back();
  EXPECT_EQ(letters.color, t.color);
  EXPECT_EQ(letters.text, "1250");

  const DrawItem& shadow = items.front();
  EXPECT_NEAR(shadow.rect.x - letters.rect.x, 6, 1e-3);
  EXPECT_NEAR(shadow.rect.y - letters.rect.y, -8, 1e-3);
  // The shadow's own alpha times the label's: 0.6 * 0.5.
  EXPECT_FLOAT_EQ(shadow.color.a, 0.3f);

  glm::vec2 sum{0};
  for (size_t i = 1; i < 9; ++i) {
    const glm::vec2 d{items[i].rect.x - letters.rect.x, items[i].rect.y - letters.rect.y};
    // Diagonal copies must also lie 4 pixels away, about 2.83 along each axis, rather than 4 along
    // both.
    EXPECT_NEAR(glm::length(d), 4, 1e-3) << i;
    EXPECT_EQ(items[i].text, "1250");
    EXPECT_EQ(items[i].fontSize, letters.fontSize);
    EXPECT_FLOAT_EQ(items[i].color.b, 0.5f);
    EXPECT_FLOAT_EQ(items[i].color.a, 0.5f);
    sum += d;
  }
  // Copies on opposite sides cancel out; a missing or doubled direction would leave a remainder.
  EXPECT_NEAR(glm::length(sum), 0, 1e-3) << "the outline goes evenly all round";
}

}  // namespace
}  // namespace zapt
