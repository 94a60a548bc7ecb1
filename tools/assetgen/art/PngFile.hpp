#pragma once
// Writes a cairo image as PNG with a fast zlib setting: the build writes many texture pages and
// cairo's own writer compresses harder than is worth the time. No timestamps, so the bytes depend
// on the pixels alone.
#include <cairo.h>

#include <filesystem>

namespace assetgen::art {

void writePng(cairo_surface_t* surface, const std::filesystem::path& path);

}  // namespace assetgen::art
