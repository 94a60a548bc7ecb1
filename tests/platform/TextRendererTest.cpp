/*
 * Renders text with the built fonts and compares sizes, texture pointers and counts instead of
 * pixels, so the exact letter shapes do not matter. render() gives null when there is nothing to
 * draw. endFrame() marks the end of a frame, and texts and fonts that go unused over many frames
 * are let go.
 */
#include "engine/services/LogCapture.hpp"
#include "platform/OffscreenTest.hpp"
#include "platform/sdl/TextRenderer.hpp"

namespace zapt::testing {
namespace {

class TextRendererTest : public OffscreenTest {
 protected:
  static std::filesystem::path fonts() { return std::filesystem::path(ZAPT_BUILD_CONTENT) / "fonts"; }
};

using Request = TextRenderer::Request;

TEST_F(TextRendererTest, DrawsTextAtItsPixelSizeAndWrapsAtTheWidthGiven) {
  TextRenderer text(renderer(), fonts());
  const auto* small = text.render({.text = "Score 1200", .pixelSize = 14});
  const auto* large = text.render({.text = "Score 1200", .pixelSize = 28});
  ASSERT_TRUE(small && large);
  EXPECT_GT(small->width, 0);
  // Twice the pixel size need not give exactly twice the width, because glyph sizes are rounded,
  // so the test asks only for more than one and a half times.
  EXPECT_GT(large->width, small->width * 3 / 2);
  EXPECT_GT(large->height, small->height * 3 / 2);
  const auto* wrapped =
      text.render({.text = "Score 1200", .pixelSize = 14, .wrapWidth = small->width / 2 + 8});
  ASSERT_TRUE(wrapped);
  EXPECT_LE(wrapped->width, small->width / 2 + 8);
  EXPECT_GE(wrapped->height, 2 * small->height - 2) << "two lines";
  const auto* lines = text.render({.text = "Score\n1200", .pixelSize = 14});
  ASSERT_TRUE(lines);
  EXPECT_GE(lines->height, 2 * small->height - 2) << "a line break always breaks";
}

TEST_F(TextRendererTest, BoldIsItsOwnFont) {
  TextRenderer text(renderer(), fonts());
  const auto* regular = text.render({.text = "WWWWWW", .pixelSize = 20});
  const auto* bold = text.render({.text = "WWWWWW", .pixelSize = 20, .bold = true});
  ASSERT_TRUE(regular && bold);
  EXPECT_NE(regular->texture, bold->texture);
  EXPECT_GT(bold->width, regular->width);
}

TEST_F(TextRendererTest, KeepsATextWhileItIsDrawnAndLetsItGoOnceUnused) {
  TextRenderer text(renderer(), fonts());
  const Request kept{.text = "Lives 3"};
  const Request dropped{.text = "Lives 2"};
  SDL_Texture* first = text.render(kept)->texture;
  text.render(dropped);
  // One text is asked for in every frame and the other only before the first. The test does not
  // fix how long an unused text is kept, only that 120 frames are enough to lose it.
  for (int frame = 0; frame < 120; ++frame) {
    EXPECT_EQ(text.render(kept)->texture, first);
    text.endFrame();
  }
  EXPECT_EQ(text.cached(), 1u);
}

TEST_F(TextRendererTest, FontsOfSizesNoLongerDrawnAreClosed) {
  TextRenderer text(renderer(), fonts());
  // A window dragged through many sizes scales its labels through as many font sizes.
  for (int size = 10; size < 40; ++size) {
    text.render({.text = "Score", .pixelSize = size});
    text.endFrame();
  }
  for (int frame = 0; frame < 120; ++frame) {
    // The text changes with each frame, so no kept texture can answer for it and the font of size
    // 40 stays in use. The thirty fonts of sizes 10 to 39 go idle meanwhile.
    text.render({.text = "Score " + std::to_string(frame), .pixelSize = 40});
    text.endFrame();
  }
  EXPECT_EQ(text.openFonts(), 1u);
}

TEST_F(TextRendererTest, EmptyTextAndAMissingFontDrawNothingAndTheFontIsLoggedOnce) {
  LogCapture log;
  TextRenderer missing(renderer(), "/nonexistent/fonts");
  EXPECT_EQ(missing.render({.text = "Hi"}), nullptr);
  // A different text, so the first answer cannot simply be repeated, yet the same missing font
  // must not be logged again.
  EXPECT_EQ(missing.render({.text = "Ho"}), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
  TextRenderer text(renderer(), fonts());
  EXPECT_EQ(text.render({.text = ""}), nullptr);
  EXPECT_EQ(text.render({.text = "Hi", .pixelSize = 0}), nullptr);
}

}  // namespace
}  // namespace zapt::testing
