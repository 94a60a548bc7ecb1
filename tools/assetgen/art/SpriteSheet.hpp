#pragma once
// Collects the frames of one family of sprites and writes them as packed PNG pages with their
// .sheet.json descriptions. Frames are drawn in world units: the drawing's origin is the frame's
// pivot, x points right, y points down, and one unit is `pixelsPerUnit` pixels.
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace assetgen::art {

using Draw = std::function<void(cairo_t*)>;
using DrawFrame = std::function<void(cairo_t*, int frame, double t)>;  // t runs 0 .. 1 over the frames

struct Pivot {
  double x = 0.5, y = 0.5;  // fraction of the frame from its bottom-left corner
};

struct FrameSpec {
  double width, height;  // world units
  Pivot pivot;
  std::optional<double> pixelsPerUnit;  // when this frame is denser or coarser than its sheet
};

class SpriteSheet {
 public:
  // `smallPages`: whether each page also comes at two thirds of its density (see write).
  SpriteSheet(std::string name, double pixelsPerUnit, bool smallPages = true);

  void add(const std::string& name, const FrameSpec& layout, Draw draw);
  // Adds frames "<name>_0" .. "<name>_<count-1>" and the sequence "<name>" that plays them in order.
  void addAnimation(const std::string& name, int count, const FrameSpec& layout, DrawFrame draw);

  // Frames added from now on share pages only with frames of the same set, so a scene that draws
  // one set (a stage's balls, a boss's effects, the menu's buttons) loads none of the others.
  void pageSet(std::string set) { set_ = std::move(set); }

  // Writes <name>.png and <name>.sheet.json, or <name>_<page> pages when the frames need more than
  // one texture; a sequence always lands on the page that holds its frames. With small pages, each
  // also comes as <page>.720.png, drawn at two thirds of its density for screens up to 720 pixels
  // tall.
  void write(const std::filesystem::path& spritesDir) const;

 private:
  struct Frame {
    std::string name;
    int width, height;  // pixels
    double originX, originY;
    Pivot pivot;
    std::optional<double> pixelsPerUnit;
    double scale;  // pixels per unit this frame is drawn at
    Draw draw;
  };
  struct Group {
    std::vector<std::size_t> frames;
    std::optional<std::string> sequence;
    std::string set;
  };
  struct Placement {
    int page, x, y;
  };

  Frame makeFrame(const std::string& name, const FrameSpec& layout, Draw draw) const;
  std::vector<Placement> pack(int& pageCount) const;
  void writePage(const std::filesystem::path& dir, int page, int pageCount,
                 const std::vector<Placement>& placements) const;
  cairo_surface_t* drawPage(int page, const std::vector<Placement>& placements, int width, int height,
                            double shrink) const;
  nlohmann::json describePage(int page, const std::vector<Placement>& placements) const;
  std::string pageName(int page, int pageCount) const;

  std::string name_;
  double pixelsPerUnit_;
  bool smallPages_;
  std::vector<Frame> frames_;
  std::vector<Group> groups_;
  std::string set_;
};

}  // namespace assetgen::art
