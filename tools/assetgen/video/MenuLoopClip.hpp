#pragma once
// The title screen behind the menu, seamless: every motion repeats within the clip.
#include "video/Clip.hpp"

namespace assetgen::video {

class MenuLoopClip : public Clip {
 public:
  static constexpr double SECONDS = 6.0;
  const char* name() const override { return "menuLoop"; }
  double seconds() const override { return SECONDS; }
  void drawFrame(cairo_t* cr, double t) override;
};

}  // namespace assetgen::video
