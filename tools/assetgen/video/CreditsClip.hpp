#pragma once
// The credits: the game, its studio and the open-source projects it is built on, rolling over
// the night sky, then the cast waving goodbye. The sky and each line of the roll are painted once
// and reused, which keeps the long clip quick to make.
#include <vector>

#include "video/Clip.hpp"

namespace assetgen::video {

class CreditsClip : public Clip {
 public:
  explicit CreditsClip(double pixelsPerUnit);
  ~CreditsClip() override;
  const char* name() const override { return "credits"; }
  double seconds() const override { return 28.0; }  // the roll takes 22 s, the farewell 6
  void drawFrame(cairo_t* cr, double t) override;

 private:
  struct Line {
    cairo_surface_t* image;
    double height;  // units
  };

  void paintImage(cairo_t* cr, cairo_surface_t* image, double x, double y) const;
  void drawRoll(cairo_t* cr, double t) const;

  double pixelsPerUnit_;
  cairo_surface_t* sky_ = nullptr;
  std::vector<Line> lines_;
  double rollHeight_ = 0;
};

}  // namespace assetgen::video
