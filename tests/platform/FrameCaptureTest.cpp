/*
 * Paints known rectangles into the offscreen target, grabs them with FrameCapture and checks the
 * copy both in memory and after a round trip through a PNG file. save() writes what the last
 * grab() took, so a grab has to come first.
 */
#include <SDL_image.h>

#include "engine/services/LogCapture.hpp"
#include "platform/OffscreenTest.hpp"
#include "platform/TempFolder.hpp"
#include "platform/sdl/FrameCapture.hpp"

namespace zapt::testing {
namespace {

using FrameCaptureTest = OffscreenTest;

// Pixels are packed with red in the highest byte and alpha in the lowest.
constexpr unsigned RED = 0xff0000ffu;
constexpr unsigned BLACK = 0x000000ffu;

TEST_F(FrameCaptureTest, GrabsWhatWasDrawnPixelForPixel) {
  fill({0, 0, WIDTH, HEIGHT}, {0, 0, 0, 255});
  fill({10, 20, 5, 5}, {255, 0, 0, 255});
  FrameCapture capture;
  ASSERT_TRUE(capture.grab(renderer()));
  EXPECT_EQ(capture.width(), WIDTH);
  EXPECT_EQ(capture.height(), HEIGHT);
  EXPECT_EQ(capture.pixel(10, 20), RED);
  EXPECT_EQ(capture.pixel(14, 24), RED);
  // The 5 x 5 square spans columns 10 to 14, so 15 is the first one outside. Coordinates off the
  // frame give 0, which differs from opaque black because its alpha is 0 too.
  EXPECT_EQ(capture.pixel(15, 24), BLACK);
  EXPECT_EQ(capture.pixel(-1, 0), 0u);
  EXPECT_EQ(capture.pixel(WIDTH, 0), 0u);
}

TEST_F(FrameCaptureTest, SavesAPngThatReadsBackTheSame) {
  TempFolder folder;
  fill({0, 0, WIDTH, HEIGHT}, {0, 0, 255, 255});
  fill({0, 0, 1, 1}, {255, 0, 0, 255});
  FrameCapture capture;
  ASSERT_TRUE(capture.grab(renderer()));
  const auto file = folder / "frame.png";
  ASSERT_TRUE(capture.save(file));
  SDL_Surface* read = IMG_Load(file.c_str());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->w, WIDTH);
  EXPECT_EQ(read->h, HEIGHT);
  // RGBA32 fixes the byte order in memory to R, G, B, A whatever format the loader chose, so byte
  // 0 is red and byte 2 is blue.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  EXPECT_EQ(pixels[0], 255);  // top-left stays red: rows are not flipped
  EXPECT_EQ(pixels[2], 0);
  EXPECT_EQ(pixels[rgba->pitch + 2], 255);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(read);
}

TEST_F(FrameCaptureTest, SavingWithNothingGrabbedOrNowhereToWriteFailsWithALogLine) {
  TempFolder folder;
  LogCapture log;
  FrameCapture empty;
  EXPECT_FALSE(empty.save(folder / "never.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "never.png"));
  FrameCapture grabbed;
  ASSERT_TRUE(grabbed.grab(renderer()));
  EXPECT_FALSE(grabbed.save(folder / "missing-folder" / "frame.png"));
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace zapt::testing
