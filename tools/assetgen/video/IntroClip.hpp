#pragma once
// The intro: Quorl meets the balls of pipe Valley, pops one, and the title slams in. The menu
// leaves it at 9.5 s; its last second overlaps the start of the menu loop.
#include "video/Clip.hpp"

namespace assetgen::video {

class IntroClip : public Clip {
 public:
  const char* name() const override { return "intro"; }
  double seconds() const override { return 11.0; }
  void drawFrame(cairo_t* cr, double t) override;
};

}  // namespace assetgen::video
