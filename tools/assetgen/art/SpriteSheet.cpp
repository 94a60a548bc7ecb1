#include "art/SpriteSheet.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "art/PngFile.hpp"

namespace assetgen::art {

namespace {

// 2048 is the texture size every phone GPU still takes; the gap keeps filtering from bleeding
// a neighbour's edge into a frame.
constexpr int PAGE_SIZE = 2048;
constexpr int GAP = 2;
// A screen up to 720 pixels tall shows two thirds of what a 1080p one does, so each page also
// comes at two thirds of its size, for the game to take on such a screen.
constexpr double SMALL_PAGE_SCALE = 720.0 / 1080.0;
constexpr const char* SMALL_PAGE_SUFFIX = ".720.png";

struct Shelf {
  int page = 0, x = GAP, y = GAP, height = 0;
  std::string set;

  bool place(int w, int h, int& outX, int& outY) {
    if (x + w + GAP > PAGE_SIZE) {
      x = GAP;
      y += height + GAP;
      height = 0;
    }
    if (w + 2 * GAP > PAGE_SIZE || y + h + GAP > PAGE_SIZE) return false;
    outX = x;
    outY = y;
    x += w + GAP;
    height = std::max(height, h);
    return true;
  }
};

}  // namespace

SpriteSheet::SpriteSheet(std::string name, double pixelsPerUnit, bool smallPages)
    : name_(std::move(name)), pixelsPerUnit_(pixelsPerUnit), smallPages_(smallPages) {}

SpriteSheet::Frame SpriteSheet::makeFrame(const std::string& name, const FrameSpec& layout, Draw draw) const {
  const double scale = layout.pixelsPerUnit.value_or(pixelsPerUnit_);
  const int w = static_cast<int>(std::ceil(layout.width * scale - 1e-9));
  const int h = static_cast<int>(std::ceil(layout.height * scale - 1e-9));
  if (w <= 0 || h <= 0) throw std::invalid_argument("sprite " + name + " has no size");
  return {name,
          w,
          h,
          layout.pivot.x * w,
          (1 - layout.pivot.y) * h,
          layout.pivot,
          layout.pixelsPerUnit,
          scale,
          std::move(draw)};
}

void SpriteSheet::add(const std::string& name, const FrameSpec& layout, Draw draw) {
  frames_.push_back(makeFrame(name, layout, std::move(draw)));
  groups_.push_back({{frames_.size() - 1}, std::nullopt, set_});
}

void SpriteSheet::addAnimation(const std::string& name, int count, const FrameSpec& layout, DrawFrame draw) {
  Group group{{}, name, set_};
  for (int i = 0; i < count; ++i) {
    const double t = count > 1 ? static_cast<double>(i) / count : 0.0;
    frames_.push_back(
        makeFrame(name + "_" + std::to_string(i), layout, [draw, i, t](cairo_t* cr) { draw(cr, i, t); }));
    group.frames.push_back(frames_.size() - 1);
  }
  groups_.push_back(std::move(group));
}

std::vector<SpriteSheet::Placement> SpriteSheet::pack(int& pageCount) const {
  std::vector<Placement> placements(frames_.size());
  std::vector<Shelf> pages;
  const auto tryPlace = [&](Shelf& shelf, const Group& group) {
    Shelf trial = shelf;
    for (std::size_t f : group.frames) {
      if (!trial.place(frames_[f].width, frames_[f].height, placements[f].x, placements[f].y)) return false;
    }
    for (std::size_t f : group.frames) placements[f].page = trial.page;
    shelf = trial;
    return true;
  };
  // Tallest groups first keeps the shelves level, which is most of what a shelf packer can do.
  std::vector<const Group*> order;
  for (const Group& g : groups_) order.push_back(&g);
  const auto tallest = [this](const Group* g) {
    int h = 0;
    for (std::size_t f : g->frames) h = std::max(h, frames_[f].height);
    return h;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const Group* a, const Group* b) { return tallest(a) > tallest(b); });
  for (const Group* groupPtr : order) {
    const Group& group = *groupPtr;
    // First fit: a group goes on the first page of its set with room for all of it, so a sequence
    // is never split across textures.
    bool placed = false;
    for (Shelf& shelf : pages) {
      if (shelf.set == group.set && tryPlace(shelf, group)) {
        placed = true;
        break;
      }
    }
    if (placed) continue;
    pages.push_back(Shelf{.page = static_cast<int>(pages.size()), .set = group.set});
    if (!tryPlace(pages.back(), group))
      throw std::length_error("sprites of " + name_ + " do not fit one texture page");
  }
  pageCount = static_cast<int>(pages.size());
  return placements;
}

std::string SpriteSheet::pageName(int page, int pageCount) const {
  return pageCount == 1 ? name_ : name_ + "_" + std::to_string(page);
}

// Draws the page's frames into a `width` x `height` picture, `shrink` times their size: the small
// copy is drawn afresh, not scaled down, so its outlines stay as crisp, and each frame keeps its
// place as a fraction of the page, so one description serves both.
cairo_surface_t* SpriteSheet::drawPage(int page, const std::vector<Placement>& placements, int width,
                                       int height, double shrink) const {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, shrink, shrink);
  for (std::size_t f = 0; f < frames_.size(); ++f) {
    const Frame& frame = frames_[f];
    if (placements[f].page != page) continue;
    const Placement& at = placements[f];
    cairo_save(cr);
    cairo_rectangle(cr, at.x, at.y, frame.width, frame.height);
    cairo_clip(cr);
    cairo_translate(cr, at.x + frame.originX, at.y + frame.originY);
    cairo_scale(cr, frame.scale, frame.scale);
    frame.draw(cr);
    cairo_restore(cr);
  }
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("drawing " + name_ + " failed: " + cairo_status_to_string(cairo_status(cr)));
  }
  cairo_destroy(cr);
  return surface;
}

nlohmann::json SpriteSheet::describePage(int page, const std::vector<Placement>& placements) const {
  nlohmann::json sprites = nlohmann::json::object();
  for (std::size_t f = 0; f < frames_.size(); ++f) {
    const Frame& frame = frames_[f];
    if (placements[f].page != page) continue;
    const Placement& at = placements[f];
    nlohmann::json entry = {{"rect", {at.x, at.y, frame.width, frame.height}},
                            {"pivot", {frame.pivot.x, frame.pivot.y}}};
    if (frame.pixelsPerUnit) entry["pixelsPerUnit"] = *frame.pixelsPerUnit;
    sprites[frame.name] = std::move(entry);
  }
  nlohmann::json sequences = nlohmann::json::object();
  for (const Group& group : groups_) {
    if (!group.sequence || placements[group.frames.front()].page != page) continue;
    nlohmann::json names = nlohmann::json::array();
    for (std::size_t f : group.frames) names.push_back(frames_[f].name);
    sequences[*group.sequence] = std::move(names);
  }
  return {{"pixelsPerUnit", pixelsPerUnit_},
          {"sprites", std::move(sprites)},
          {"sequences", std::move(sequences)}};
}

void SpriteSheet::writePage(const std::filesystem::path& dir, int page, int pageCount,
                            const std::vector<Placement>& placements) const {
  int width = 1, height = 1;
  for (std::size_t f = 0; f < frames_.size(); ++f) {
    if (placements[f].page != page) continue;
    width = std::max(width, placements[f].x + frames_[f].width + GAP);
    height = std::max(height, placements[f].y + frames_[f].height + GAP);
  }
  const std::string base = pageName(page, pageCount);
  // The page drawn at `scale` of its size, into `file`.
  const auto drawAt = [&](double scale, const std::string& file) {
    const int w = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height * scale)));
    cairo_surface_t* surface = drawPage(page, placements, w, h, scale);
    writePng(surface, dir / file);
    cairo_surface_destroy(surface);
  };
  drawAt(1.0, base + ".png");
  if (smallPages_) drawAt(SMALL_PAGE_SCALE, base + SMALL_PAGE_SUFFIX);

  nlohmann::json sheet = describePage(page, placements);
  sheet["image"] = base + ".png";
  std::ofstream out(dir / (base + ".sheet.json"), std::ios::binary);
  out << sheet.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + (dir / (base + ".sheet.json")).string());
}

void SpriteSheet::write(const std::filesystem::path& spritesDir) const {
  std::filesystem::create_directories(spritesDir);
  int pageCount = 0;
  const std::vector<Placement> placements = pack(pageCount);
  for (int page = 0; page < pageCount; ++page) writePage(spritesDir, page, pageCount, placements);
}

}  // namespace assetgen::art
