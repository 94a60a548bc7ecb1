/*
 * Checks what an Image draws, from the bare fill shapes up to the finished draw items. The shape
 * tests call ImageFill::triangles directly and measure its corner points, which lie in a unit
 * square with y pointing up. The fixture tests put an Image on a canvas or load one from content,
 * then read back its properties or the items from appendDraw.
 */
#include <cmath>

#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UITest.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {
namespace {

using ImageTest = testing::UITest;

// Adds up half the cross product of two sides of each triangle. The absolute value makes winding
// irrelevant, and overlapping triangles would count twice. An empty list gives 0.
float area(const std::vector<glm::vec2>& triangles) {
  float sum = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 a = triangles[i + 1] - triangles[i], b = triangles[i + 2] - triangles[i];
    sum += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return sum;
}

TEST_F(ImageTest, TheFillAmountIsClampedInCodeAndInContent) {
  auto& image = make().AddComponent<Image>();
  image.setFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount(), 1);
  image.setFillAmount(-0.2f);
  EXPECT_EQ(image.fillAmount(), 0);
  image.setFillAmount(0.375f);
  EXPECT_EQ(image.fillAmount(), 0.375f);

  testing::ScratchFolder scratch;
  // The loader must clamp as the setter does: 3 in the content reads back as 1.
  scratch.put("s.json", R"({"name": "S", "objects": [{"name": "Bar", "components": [
      {"type": "Image", "fillAmount": 3, "fillMethod": "Horizontal"}]}]})");
  engine().loadSceneFile(scratch / "s.json");
  EXPECT_EQ(GameObject::Find("Bar")->GetComponent<Image>()->fillAmount(), 1);
}

TEST(ImageFillShape, LinearFillsCoverTheirShareOfThePicture) {
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical}) {
    for (int origin = 0; origin < 2; ++origin) {
      for (float amount : {0.0f, 0.1f, 0.3f, 0.5f, 0.875f, 1.0f, 1.2f}) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(method) << " origin " << origin
                                          << " amount " << amount);
        // The whole picture has area 1, so the covered area equals the amount. The amount 1.2
        // expects 1, which means triangles must limit the amount itself.
        EXPECT_NEAR(area(ImageFill::triangles(method, origin, amount, true)), std::min(amount, 1.0f), 1e-5);
      }
    }
  }
}

// A radial fill sweeps an angle, so its area follows the amount only in steps of an eighth, where
// the sweep meets a corner or the middle of a side.
TEST(ImageFillShape, RadialFillsSweepTheirShareOfTheTurn) {
  constexpr float PI = 3.14159265f;
  // Indexed by origin: bottom, right, top, left, as angles from the centre.
  const float startAngles[] = {-PI / 2, 0, PI / 2, PI};
  for (int origin = 0; origin < 4; ++origin) {
    for (bool clockwise : {true, false}) {
      for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
        EXPECT_NEAR(area(ImageFill::triangles(FillMethod::Radial360, origin, amount, clockwise)), amount,
                    1e-5);
      }
      // Between the eighths the area no longer matches: 0.1 of a turn is 36 degrees and covers
      // 0.125 * tan(36°), about 0.091. The direction of the final edge is checked instead.
      for (float amount : {0.1f, 0.3f, 0.6f}) {
        SCOPED_TRACE(::testing::Message()
                     << "origin " << origin << " clockwise " << clockwise << " amount " << amount);
        const auto shape = ImageFill::triangles(FillMethod::Radial360, origin, amount, clockwise);
        // Relies on the last point of the list being where the sweep ends on the border; taking
        // off 0.5 measures it from the centre.
        const glm::vec2 end = shape.back() - glm::vec2(0.5f);
        const float expected = startAngles[origin] + (clockwise ? -1 : 1) * amount * 2 * PI;
        // The cosine ignores whole turns. From the left, anticlockwise by 0.1, expected is 1.2 pi
        // while atan2 gives -0.8 pi, and the cosine of the difference is still 1.
        EXPECT_NEAR(std::cos(std::atan2(end.y, end.x) - expected), 1, 1e-5);
      }
    }
  }
}

TEST(ImageFillShape, FillsGrowFromTheirOrigin) {
  // True if every corner lies within the bounds, give or take rounding. An empty shape fails, or a
  // fill that drew nothing would pass.
  const auto inside = [](const std::vector<glm::vec2>& shape, glm::vec2 min, glm::vec2 max) {
    for (glm::vec2 p : shape) {
      if (p.x < min.x - 1e-5f || p.y < min.y - 1e-5f || p.x > max.x + 1e-5f || p.y > max.y + 1e-5f)
        return false;
    }
    return !shape.empty();
  };
  EXPECT_TRUE(inside(ImageFill::triangles(FillMethod::Horizontal, 1, 0.3f, true), {0.7f, 0}, {1, 1}));
  EXPECT_TRUE(inside(ImageFill::triangles(FillMethod::Vertical, 0, 0.3f, true), {0, 0}, {1, 0.3f}));
  // From the bottom, clockwise: a quarter reaches round to the left side.
  EXPECT_TRUE(inside(ImageFill::triangles(FillMethod::Radial360, 0, 0.25f, true), {0, 0}, {0.5f, 0.5f}));
  EXPECT_TRUE(inside(ImageFill::triangles(FillMethod::Radial360, 0, 0.25f, false), {0.5f, 0}, {1, 0.5f}));
  EXPECT_TRUE(inside(ImageFill::triangles(FillMethod::Radial360, 2, 0.25f, true), {0.5f, 0.5f}, {1, 1}));
}

TEST_F(ImageTest, ADrawnImageCoversItsRectangleOrKeepsTheSpritesProportions) {
  Canvas& c = canvas();
  RectTransform& r = box(c, "Icon", {150, 150}, {100, 100});
  auto& image = r.gameObject().AddComponent<Image>();
  image.color = Color{1, 0, 0, 0.5f};
  c.layout();

  std::vector<DrawItem> items;
  image.appendDraw(items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].sprite, nullptr);
  EXPECT_EQ(items[0].color, image.color);
  ASSERT_EQ(items[0].triangles.size(), 6u);
  EXPECT_EQ(items[0].triangles[0].position, glm::vec2(100, 100));
  EXPECT_EQ(items[0].triangles[2].position, glm::vec2(200, 200));

  // "block" is twice as wide as it is tall: it fills the width and sits in the middle.
  image.sprite = Resources::Load<Sprite>("block");
  image.preserveAspect = true;
  // appendDraw adds to the list, so without this items[0] would still be the earlier drawing.
  items.clear();
  image.appendDraw(items);
  // At 2:1 the 100 pixel width allows a height of 50, which leaves 25 above and below: y runs from
  // 125 to 175.
  EXPECT_EQ(items[0].triangles[0].position, glm::vec2(100, 125));
  EXPECT_EQ(items[0].triangles[2].position, glm::vec2(200, 175));
  EXPECT_EQ(items[0].triangles[0].uv, image.sprite->uv({0, 0}));

  image.imageType = ImageType::Filled;
  image.setFillAmount(0);
  items.clear();
  image.appendDraw(items);
  // An empty fill adds no item at all, rather than one without triangles.
  EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace zapt
