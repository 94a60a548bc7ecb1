#pragma once
// A video clip drawn frame by frame in playfield units: 48 x 27, origin at the centre, y down.
#include <cairo.h>

namespace assetgen::video {

inline constexpr double VIEW_WIDTH = 48;
inline constexpr double VIEW_HEIGHT = 27;

class Clip {
 public:
  virtual ~Clip() = default;
  virtual const char* name() const = 0;  // the resource path is "video/<name>"
  virtual double seconds() const = 0;
  // Draws the frame at t seconds; frames are asked for in order.
  virtual void drawFrame(cairo_t* cr, double t) = 0;
};

}  // namespace assetgen::video
