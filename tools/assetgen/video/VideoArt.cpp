// generateVideos: draws each clip frame by frame and encodes it as WebM, with its descriptor.
#include <cairo.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Generators.hpp"
#include "video/CreditsClip.hpp"
#include "video/IntroClip.hpp"
#include "video/MenuLoopClip.hpp"
#include "video/WebmEncoder.hpp"

namespace assetgen {

namespace {

// 960 x 540 at 30 frames a second: sharp on a phone, a few megabytes a clip.
constexpr int WIDTH = 960, HEIGHT = 540, FPS = 30;

// 960 / 48 and 540 / 27 both give 20, so one scale fits both axes; a new frame size has to keep
// the 16:9 shape.
constexpr double PIXELS_PER_UNIT = WIDTH / video::VIEW_WIDTH;

// Encodes first and writes the descriptor last, so a clip that throws midway gets no descriptor.
void renderClip(video::Clip& clip, const std::filesystem::path& dir) {
  const std::string name = clip.name();
  const std::string file = name + ".webm";
  video::WebmEncoder encoder(dir / file, WIDTH, HEIGHT, FPS);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
  cairo_t* cr = cairo_create(surface);
  // Rounding absorbs a product just off a whole number. 28 s gives 840 frames, the last at 839 /
  // 30 s, so t stays short of seconds().
  const int frames = static_cast<int>(std::lround(clip.seconds() * FPS));
  for (int i = 0; i < frames; ++i) {
    // Save and restore keep one frame's transform from piling onto the next. Black goes down first
    // because the surface still holds the previous frame.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_translate(cr, WIDTH / 2.0, HEIGHT / 2.0);
    cairo_scale(cr, PIXELS_PER_UNIT, PIXELS_PER_UNIT);
    clip.drawFrame(cr, static_cast<double>(i) / FPS);
    cairo_restore(cr);
    // A cairo error sticks to the context and turns later drawing into no-ops, so one check per
    // frame is enough to stop before a spoilt frame is encoded.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("drawing " + name + " failed: " + cairo_status_to_string(cairo_status(cr)));
    }
    encoder.add(surface);
  }
  encoder.finish();
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  const nlohmann::json descriptor = {{"file", file},
                                     {"length", static_cast<double>(frames) / FPS},
                                     {"width", WIDTH},
                                     {"height", HEIGHT},
                                     {"fps", FPS}};
  std::ofstream out(dir / (name + ".video.json"), std::ios::binary);
  out << descriptor.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write the descriptor of " + name);
}

}  // namespace

void generateVideos(const Paths& paths) {
  const std::filesystem::path dir = paths.resources / "video";
  // The folder is emptied first, so files of clips no longer made vanish; anything else kept there
  // is lost too.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  video::IntroClip intro;
  video::MenuLoopClip menuLoop;
  video::CreditsClip credits(PIXELS_PER_UNIT);
  for (video::Clip* clip : {static_cast<video::Clip*>(&intro), static_cast<video::Clip*>(&menuLoop),
                            static_cast<video::Clip*>(&credits)}) {
    renderClip(*clip, dir);
  }
}

}  // namespace assetgen
