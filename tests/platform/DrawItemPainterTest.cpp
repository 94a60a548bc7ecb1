#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "platform/TempFolder.hpp"
#include "platform/sdl/DrawItemPainter.hpp"
#include "platform/sdl/OffscreenTarget.hpp"
#include "platform/sdl/SdlSystem.hpp"
#include "platform/sdl/TextRenderer.hpp"
#include "platform/sdl/TextureCache.hpp"

namespace zapt::testing {
namespace {

// The loading picture as the game draws it on SDL's software renderer: one quad over a 1280 x 720
// screen, from a page wider than the screen. SDL's own arithmetic overflowed on its two triangles
// and read outside the page. Upright it is drawn as a copy; given a quarter turn (its texture's
// corners moved round by one), as triangles in pieces.
TEST(DrawItemPainterTest, AFullScreenPictureOnTheSoftwareRendererIsDrawnWholeUprightOrTurned) {
  std::string problem;
  const auto system = SdlSystem::start(SdlSystem::Video::None, problem);
  ASSERT_TRUE(system) << problem;
  const auto target = OffscreenTarget::open(1280, 720);
  ASSERT_TRUE(target);
  const TempFolder folder;
  const std::filesystem::path png = folder / "page.png";
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 1926, 724, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 0, 0, 255));
  const SDL_Rect picture{2, 2, 1280, 720};
  SDL_FillRect(page, &picture, SDL_MapRGBA(page->format, 0, 0, 255, 255));
  IMG_SavePNG(page, png.c_str());
  SDL_FreeSurface(page);

  TextureCache textures(target->renderer());
  TextRenderer text(target->renderer(), std::filesystem::path(ZAPT_BUILD_CONTENT) / "fonts");
  DrawItemPainter painter(target->renderer(), textures, text);
  const Sprite sprite("Picture", png, {1926, 724}, Rect{2, 2, 1280, 720}, {0.5f, 0.5f}, 100);
  DrawItem item;
  item.sprite = &sprite;
  item.color = Color{1, 1, 1, 1};
  const auto corner = [&](float x, float y) { return DrawVertex{{x * 1280, y * 720}, sprite.uv({x, y})}; };
  item.triangles = {corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)};
  painter.paint(item);

  for (const SDL_Point probe :
       {SDL_Point{0, 0}, SDL_Point{1279, 0}, SDL_Point{640, 360}, SDL_Point{0, 719}, SDL_Point{1279, 719}}) {
    Uint32 pixel = 0;
    const SDL_Rect one{probe.x, probe.y, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(target->renderer(), &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0);
    EXPECT_EQ(pixel, 0x0000ffffu) << probe.x << ", " << probe.y;
  }
}

}  // namespace
}  // namespace zapt::testing
