/*
 * Checks that sharing puts the text on SDL's clipboard and raises a notice that goes away by
 * itself. The fixture starts SDL's video after the base set-up and gives the sheet a clock that
 * reads a plain counter, so a test moves time by adding to it. One test follows the clipboard and
 * the notice's lifetime; the other paints the notice on a white screen and counts dark and light
 * pixels.
 */
#include "platform/OffscreenTest.hpp"
#include "platform/sdl/DrawListPainter.hpp"
#include "platform/sdl/FrameCapture.hpp"
#include "platform/sdl/ShareSheet.hpp"
#include "platform/sdl/TextRenderer.hpp"
#include "platform/sdl/TextureCache.hpp"

namespace zapt::testing {
namespace {

// The clipboard belongs to SDL's video; its offscreen driver keeps one of its own.
class ShareSheetTest : public OffscreenTest {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    // A fatal failure in the base only returns from the base's own SetUp, so it has to be asked
    // for here.
    if (HasFatalFailure()) return;
    // SDL picks its video driver when video starts, so this must come before SDL_InitSubSystem.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
    OffscreenTest::TearDown();
  }
  std::string clipboard() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text;
    SDL_free(text);
    return copy;
  }

  // The sheet's clock reads this through the lambda each time it is called.
  std::uint64_t now_ = 1000;
  ShareSheet sheet_{[this] { return now_; }};
};

TEST_F(ShareSheetTest, TheTextGoesToTheClipboardAndANoticeShowsForAWhile) {
  EXPECT_TRUE(sheet_.notice(WIDTH, HEIGHT).empty());
  const std::string text =
      "Te reto a superar mi puntuacion de 0 puntos en Quorl Zapt. https://example.org/quorl";
  ASSERT_TRUE(sheet_.share(text, "Share your high score"));
  EXPECT_EQ(clipboard(), text);
  EXPECT_EQ(sheet_.notice(WIDTH, HEIGHT).size(), 2u);
  // The end is exclusive: the notice still shows one millisecond before the full time and is gone
  // exactly at it.
  now_ += ShareSheet::NOTICE_MILLISECONDS - 1;
  EXPECT_EQ(sheet_.notice(WIDTH, HEIGHT).size(), 2u);
  now_ += 1;
  EXPECT_TRUE(sheet_.notice(WIDTH, HEIGHT).empty());
}

TEST_F(ShareSheetTest, TheNoticeIsADarkBandWithLettersNearTheBottom) {
  ASSERT_TRUE(sheet_.share("Score", "Share your high score"));
  TextureCache textures(renderer());
  TextRenderer text(renderer(), std::filesystem::path(ZAPT_BUILD_CONTENT) / "fonts");
  DrawListPainter painter(renderer(), textures, text);
  fill({0, 0, WIDTH, HEIGHT}, {255, 255, 255, 255});
  painter.paintOver(sheet_.notice(WIDTH, HEIGHT));
  FrameCapture frame;
  ASSERT_TRUE(frame.grab(renderer()));
  EXPECT_EQ(frame.pixel(WIDTH / 2, 20), 0xffffffffu) << "the top stays as it was";
  int dark = 0, light = 0;
  for (int x = 20; x < WIDTH - 20; ++x) {
    for (int y = HEIGHT - 28; y < HEIGHT - 8; ++y) {
      // Red is the top byte. Values from 80 to 200, such as blended letter edges, count as neither
      // dark nor light.
      const unsigned red = frame.pixel(x, y) >> 24;
      dark += red < 80;
      light += red > 200;
    }
  }
  EXPECT_GT(dark, 1000) << "the backing";
  EXPECT_GT(light, 20) << "the letters";
}

}  // namespace
}  // namespace zapt::testing
