/*
 * Checks a cache that turns image files into textures: when a file is read, which textures stay
 * and which are let go. The tests write small PNG files into a temporary folder, and some delete a
 * file once it is loaded, so that a later texture for it can only come from memory. get() loads on
 * demand, prepare() loads ahead and adds to what is held, and useOnly() also drops whatever is not
 * in its list.
 */
#include <SDL_image.h>

#include <fstream>

#include "engine/services/LogCapture.hpp"
#include "platform/OffscreenTest.hpp"
#include "platform/TempFolder.hpp"
#include "platform/sdl/TextureCache.hpp"

namespace zapt::testing {
namespace {

using TextureCacheTest = OffscreenTest;

// Writes an opaque green image. ASSERT_EQ needs a function that returns void, and a failure leaves
// only this helper: the calling test carries on.
void writePng(const std::filesystem::path& file, int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
  SDL_FreeSurface(surface);
}

TEST_F(TextureCacheTest, LoadsAnImageOnceAtItsOwnSize) {
  TempFolder folder;
  writePng(folder / "sheet.png", 24, 10);
  TextureCache cache(renderer());
  SDL_Texture* first = cache.get(folder / "sheet.png");
  ASSERT_NE(first, nullptr);
  int width = 0, height = 0;
  SDL_QueryTexture(first, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 24);
  EXPECT_EQ(height, 10);
  std::filesystem::remove(folder / "sheet.png");
  EXPECT_EQ(cache.get(folder / "sheet.png"), first) << "the second use must not read the file again";
  EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCacheTest, PreparedImagesAreLoadedAheadAndOnlyTheNewOnesAfterwards) {
  TempFolder folder;
  for (const char* name : {"a.png", "b.png", "c.png"}) writePng(folder / name, 8, 4);
  TextureCache cache(renderer());
  // Loaded on demand first, so that prepare() meets one image it already holds and one that is
  // new.
  SDL_Texture* a = cache.get(folder / "a.png");
  std::vector<std::filesystem::path> images{folder / "a.png", folder / "b.png"};
  cache.prepare(images);
  EXPECT_EQ(cache.size(), 2u);
  // a.png counts as prepared too, although get() had loaded it.
  EXPECT_EQ(cache.prepared(), 2u);
  EXPECT_EQ(cache.get(folder / "a.png"), a) << "an image loaded before is kept";
  std::filesystem::remove(folder / "b.png");
  EXPECT_NE(cache.get(folder / "b.png"), nullptr) << "a prepared image is not read again";
  images.push_back(folder / "c.png");
  // The list names all three images, but only c.png is new, and the file of b.png is already gone.
  cache.prepare(images);
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_NE(cache.get(folder / "c.png"), nullptr);
}

TEST_F(TextureCacheTest, ANewScenesImagesLetGoOfTheLastScenesOthersAndKeepThoseBothShow) {
  TempFolder folder;
  for (const char* name : {"a.png", "b.png", "c.png"}) writePng(folder / name, 8, 4);
  TextureCache cache(renderer());
  cache.prepare({folder / "a.png", folder / "b.png"});
  SDL_Texture* shared = cache.get(folder / "b.png");
  // Without the file, a cache that dropped everything and loaded the new list afresh could not
  // bring this page back.
  std::filesystem::remove(folder / "b.png");
  cache.useOnly({folder / "b.png", folder / "c.png"});
  EXPECT_EQ(cache.size(), 2u) << "a.png, which the new scene does not show, is let go";
  EXPECT_EQ(cache.prepared(), 2u);
  EXPECT_EQ(cache.get(folder / "b.png"), shared) << "the page both scenes show is kept, not read again";
  EXPECT_NE(cache.get(folder / "c.png"), nullptr);
  EXPECT_EQ(cache.size(), 2u);
}

TEST(TextureCachePages, SmallPagesOnlyWhenNoDisplayIsTallerThan720Pixels) {
  // The limit is inclusive: 720 still takes small pages and 768 does not. A height of 0 gives full
  // pages instead of counting as a very small display.
  const struct {
    int tallestDisplay;
    TextureCache::Pages pages;
  } cases[] = {{0, TextureCache::Pages::Full},    {480, TextureCache::Pages::Small},
               {720, TextureCache::Pages::Small}, {768, TextureCache::Pages::Full},
               {1080, TextureCache::Pages::Full}, {2160, TextureCache::Pages::Full}};
  for (const auto& c : cases)
    EXPECT_EQ(TextureCache::pagesFor(c.tallestDisplay), c.pages) << c.tallestDisplay;
}

TEST_F(TextureCacheTest, SmallPagesAreReadFromTheSmallCopyWhereThereIsOne) {
  TempFolder folder;
  writePng(folder / "paged.png", 24, 12);
  // The small copy lies beside the full page, with .720 before the extension. The sizes differ so
  // that the texture tells which file was read.
  writePng(folder / "paged.720.png", 16, 8);
  writePng(folder / "alone.png", 9, 6);
  const auto sizeOf = [](SDL_Texture* texture) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return std::pair{width, height};
  };
  TextureCache full(renderer());
  EXPECT_EQ(sizeOf(full.get(folder / "paged.png")), std::pair(24, 12));
  TextureCache small(renderer(), TextureCache::Pages::Small);
  // Callers use the ordinary name in both prepare() and get(); the cache finds the small copy
  // itself.
  small.prepare({folder / "paged.png"});
  EXPECT_EQ(sizeOf(small.get(folder / "paged.png")), std::pair(16, 8)) << "prepared ahead";
  EXPECT_EQ(sizeOf(small.get(folder / "alone.png")), std::pair(9, 6)) << "a page without a small copy";
}

TEST_F(TextureCacheTest, AnImageThatFailsIsLoggedOnceAndDrawsAsNothing) {
  TempFolder folder;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // cache reads it.
  std::ofstream(folder / "broken.png") << "not a png";
  TextureCache cache(renderer());
  LogCapture log;
  for (const char* name : {"missing.png", "broken.png"}) {
    EXPECT_EQ(cache.get(folder / name), nullptr) << name;
    // The second request must give null again without another log line, which leaves two lines for
    // the two files.
    EXPECT_EQ(cache.get(folder / name), nullptr) << name;
  }
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("missing.png"));
  EXPECT_TRUE(log.contains("broken.png"));
}

}  // namespace
}  // namespace zapt::testing
