/*
 * Checks a cache of stretched and mirrored texture copies: one copy for each key, with the right
 * size and pixels, dropped when a frame ends without its being used, and made without disturbing
 * the renderer's clip. The fixture builds a small two-coloured source texture. key() describes a
 * stretch of the whole of it, and pixelOf() draws a copy on the screen and reads one pixel back.
 */
#include <gtest/gtest.h>

#include "platform/OffscreenTest.hpp"
#include "platform/sdl/StretchedCopies.hpp"

namespace zapt::testing {
namespace {

constexpr Uint32 RED = 0xff0000ffu;  // RGBA8888
constexpr Uint32 BLUE = 0x0000ffffu;

// A 4 x 2 texture, red on its left half and blue on its right.
class StretchedCopiesTest : public OffscreenTest {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA8888);
    const SDL_Rect left{0, 0, 2, 2};
    const SDL_Rect right{2, 0, 2, 2};
    // SDL_FillRect writes the number as it is, so the colour constants must be in the surface's
    // own format.
    SDL_FillRect(surface, &left, RED);
    SDL_FillRect(surface, &right, BLUE);
    texture_ = SDL_CreateTextureFromSurface(renderer(), surface);
    // The texture has its own copy of the pixels, so the surface can go at once.
    SDL_FreeSurface(surface);
    ASSERT_TRUE(texture_) << SDL_GetError();
  }
  void TearDown() override {
    SDL_DestroyTexture(texture_);
    OffscreenTest::TearDown();
  }

  // The width and height are those of the copy: key(40, 20) asks for ten times the source's 4 x 2.
  StretchedCopies::Key key(int width, int height, SDL_RendererFlip flip = SDL_FLIP_NONE) const {
    return {texture_, SDL_Rect{0, 0, 4, 2}, width, height, flip};
  }
  // The pixel at x, y of a copy drawn 1:1 at the top-left of the screen.
  Uint32 pixelOf(SDL_Texture* copy, int x, int y) {
    // Painting everything black first keeps the pixels of an earlier call from being read as this
    // copy's.
    fill({0, 0, WIDTH, HEIGHT}, {0, 0, 0, 255});
    int width = 0;
    int height = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &width, &height);
    const SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(renderer(), copy, nullptr, &whole);
    Uint32 pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    // The last argument is the length of a row in bytes: one pixel of four bytes.
    EXPECT_EQ(SDL_RenderReadPixels(renderer(), &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0);
    return pixel;
  }

  SDL_Texture* texture_ = nullptr;
};

TEST_F(StretchedCopiesTest, EachSizeAndMirroringHasItsOwnCopyStretchedAndMirroredOnce) {
  StretchedCopies copies(renderer());
  SDL_Texture* large = copies.get(key(40, 20));
  SDL_Texture* small = copies.get(key(8, 4));
  SDL_Texture* mirrored = copies.get(key(40, 20, SDL_FLIP_HORIZONTAL));
  ASSERT_TRUE(large && small && mirrored);
  EXPECT_EQ(copies.get(key(40, 20)), large);
  EXPECT_EQ(copies.size(), 3u);
  EXPECT_NE(large, small);
  EXPECT_NE(large, mirrored);

  int width = 0;
  int height = 0;
  SDL_QueryTexture(small, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(height, 4);
  // At ten times the width, red covers columns 0 to 19 and blue 20 to 39, so the outermost columns
  // are far from any blending at the seam. Mirroring swaps the two.
  EXPECT_EQ(pixelOf(large, 0, 10), RED);
  EXPECT_EQ(pixelOf(large, 39, 10), BLUE);
  EXPECT_EQ(pixelOf(mirrored, 0, 10), BLUE);
  EXPECT_EQ(pixelOf(mirrored, 39, 10), RED);
}

TEST_F(StretchedCopiesTest, ACopyNotAskedForInAFrameIsLetGoAtItsEnd) {
  StretchedCopies copies(renderer());
  copies.get(key(40, 20));
  copies.get(key(8, 4));
  copies.endFrame();
  EXPECT_EQ(copies.size(), 2u);  // both asked for in the frame that ended

  // Only the small copy is asked for in this second frame, so the 40 x 20 one must go when it
  // ends.
  copies.get(key(8, 4));
  copies.endFrame();
  EXPECT_EQ(copies.size(), 1u);
  EXPECT_NE(copies.get(key(8, 4)), nullptr);
  EXPECT_EQ(copies.size(), 1u);

  copies.forget();
  EXPECT_EQ(copies.size(), 0u);
}

// Copies are made in the middle of a camera's items: its clip must hold for the items after them.
TEST_F(StretchedCopiesTest, MakingACopyKeepsTheClipRectangle) {
  StretchedCopies copies(renderer());
  const SDL_Rect clip{10, 20, 30, 40};
  SDL_RenderSetClipRect(renderer(), &clip);
  // The cache is still empty, so this call has to make a copy rather than find one.
  copies.get(key(40, 20));
  SDL_Rect after{};
  SDL_RenderGetClipRect(renderer(), &after);
  EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer()));
  EXPECT_TRUE(SDL_RectEquals(&after, &clip));

  // A null rectangle turns clipping off. The next key is a new size, so another copy is made, and
  // that must not leave clipping on.
  SDL_RenderSetClipRect(renderer(), nullptr);
  copies.get(key(8, 4));
  EXPECT_FALSE(SDL_RenderIsClipEnabled(renderer()));
}

}  // namespace
}  // namespace zapt::testing
