// The menu's loop clip restarts without a seam: its frame at the clip's length is its first.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "video/MenuLoopClip.hpp"

namespace assetgen::video {
namespace {

std::vector<unsigned char> pixelsAt(double t) {
  constexpr int WIDTH = 240, HEIGHT = 135;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, WIDTH / 2.0, HEIGHT / 2.0);
  // Both axes scale by the width's ratio, so shapes keep their proportions around the centre set
  // above.
  cairo_scale(cr, WIDTH / VIEW_WIDTH, WIDTH / VIEW_WIDTH);
  MenuLoopClip().drawFrame(cr, t);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows are stride bytes apart, so the size is stride times height. The copy must be made before
  // the surface, which owns the data, is destroyed.
  std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(surface) * HEIGHT);
  cairo_surface_destroy(surface);
  return pixels;
}

TEST(MenuLoopClip, LastInstantMatchesTheFirstAndTheMiddleDiffers) {
  const auto first = pixelsAt(0);
  EXPECT_EQ(first, pixelsAt(MenuLoopClip::SECONDS));
  // Without this, a clip that draws the same picture at every time would pass.
  EXPECT_NE(first, pixelsAt(MenuLoopClip::SECONDS / 2));
}

}  // namespace
}  // namespace assetgen::video
