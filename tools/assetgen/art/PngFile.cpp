/*
 * Encodes a cairo image surface as an 8-bit RGBA PNG through libpng. Rows are converted one at a
 * time into a single reused buffer and written top to bottom. Failures to open, start or encode
 * surface as std::runtime_error.
 */
#include "art/PngFile.hpp"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen::art {

namespace {

constexpr int ZLIB_LEVEL = 2;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA bytes.
void unpremultiply(const std::uint32_t* in, int width, bool alpha, png_byte* out) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = in[x];
    // Without an alpha channel the top byte carries no meaning, so the pixel is forced opaque.
    const unsigned a = alpha ? (p >> 24) : 255;
    unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    if (a != 0 && a != 255) {
      // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      // Alpha 0 is skipped to avoid dividing by zero, and 255 needs no change.
      r = (r * 255 + a / 2) / a;
      g = (g * 255 + a / 2) / a;
      b = (b * 255 + a / 2) / a;
    }
    out[4 * x] = static_cast<png_byte>(r);
    out[4 * x + 1] = static_cast<png_byte>(g);
    out[4 * x + 2] = static_cast<png_byte>(b);
    out[4 * x + 3] = static_cast<png_byte>(a);
  }
}

}  // namespace

void writePng(cairo_surface_t* surface, const std::filesystem::path& path) {
  // Pending drawing has to reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(surface);

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng did not start");
  }
  // Allocated ahead of setjmp, so a jump back from libpng does not skip the vector's destructor.
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
  // libpng reports errors by jumping back here, where the structs are freed and the error becomes
  // an exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot encode " + path.string());
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, ZLIB_LEVEL);
  png_set_filter(png, 0,
                 PNG_FILTER_UP);  // trying every filter per row doubles the time for 1 % smaller files
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Rows are found by stride, in bytes, because cairo may pad a row beyond width * 4.
    unpremultiply(reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride),
                  width, alpha, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace assetgen::art
