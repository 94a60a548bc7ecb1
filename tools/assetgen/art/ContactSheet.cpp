/*
 * Builds one tall picture from the sheets on disk. readSheets turns each JSON file into a section
 * with its image path and sorted frames; writeContactSheet adds up the section heights to size the
 * surface, then walks the sections again, loading one image at a time and placing its frames in a
 * grid. sectionHeight serves both passes, so measuring and drawing must keep agreeing on header
 * and cell sizes.
 */
#include "art/ContactSheet.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Lettering.hpp"
#include "art/Palette.hpp"
#include "art/PngFile.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {

constexpr int COLUMNS = 12;
constexpr int CELL_WIDTH = 180;
constexpr int THUMB = 140;
// The 34 below the thumbnail hold two label lines, whose baselines lie 13 and 25 under it.
constexpr int CELL_HEIGHT = THUMB + 34;
constexpr int HEADER = 40;
constexpr int MARGIN = 16;

struct Entry {
  std::string name;
  int x, y, w, h;
};

struct Section {
  std::string title;
  std::filesystem::path image;
  std::vector<Entry> entries;
};

std::vector<Section> readSheets(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().string().ends_with(".sheet.json")) files.push_back(e.path());
  }
  if (files.empty()) throw std::runtime_error("no sprite sheets in " + dir.string());
  // Directory order is unspecified, so sorting keeps the sections in the same order from run to
  // run.
  std::sort(files.begin(), files.end());
  std::vector<Section> sections;
  for (const auto& file : files) {
    std::ifstream in(file);
    const nlohmann::json sheet = nlohmann::json::parse(in);
    Section s{file.filename().string(), dir / sheet.at("image").get<std::string>(), {}};
    for (const auto& [name, sprite] : sheet.at("sprites").items()) {
      const auto& r = sprite.at("rect");
      s.entries.push_back({name, r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()});
    }
    // Frames of an animation sort by number, so a sequence reads left to right in order.
    std::sort(s.entries.begin(), s.entries.end(), [](const Entry& a, const Entry& b) {
      const auto split = [](const std::string& n) {
        const auto pos = n.find_last_not_of("0123456789");
        const bool numbered = pos != std::string::npos && pos + 1 < n.size() && n[pos] == '_';
        // walk_10 becomes (walk, 10) and lands after walk_2, which plain text order would reverse.
        // A name without a number gets -1 and so precedes the numbered frames of the same stem. A
        // digit run too long for int makes stoi throw.
        return numbered ? std::make_pair(n.substr(0, pos), std::stoi(n.substr(pos + 1)))
                        : std::make_pair(n, -1);
      };
      return split(a.name) < split(b.name);
    });
    sections.push_back(std::move(s));
  }
  return sections;
}

void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.82, 0.82, 0.86);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.7, 0.7, 0.76);
  for (int j = 0; j * 10 < h; ++j) {
    // Odd rows start one square in, which staggers the pattern; squares past the edge are cut by
    // the clip.
    for (int i = (j % 2); i * 10 < w; i += 2) cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawLabel(cairo_t* cr, const std::string& name, double cx, double y) {
  const TextStyle style{10, Weight::Regular, Align::Center, palette::ink, {}, 0};
  if (name.size() <= 28) {
    drawText(cr, name, cx, y, style);
    return;
  }
  drawText(cr, name.substr(0, 28), cx, y, style);
  drawText(cr, name.substr(28), cx, y + 12, style);
}

void drawEntry(cairo_t* cr, cairo_surface_t* image, const Entry& e, double cellX, double cellY) {
  const double tx = cellX + (CELL_WIDTH - THUMB) / 2.0;
  drawChecker(cr, tx, cellY, THUMB, THUMB);
  // Fits the longer side into the thumbnail but never enlarges more than twice: a 20 x 35 frame
  // could grow 4 times, yet is drawn at 40 x 70.
  const double scale = std::min({static_cast<double>(THUMB) / e.w, static_cast<double>(THUMB) / e.h, 2.0});
  const double dw = e.w * scale, dh = e.h * scale;
  cairo_save(cr);
  cairo_translate(cr, tx + (THUMB - dw) / 2, cellY + (THUMB - dh) / 2);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, e.w, e.h);
  cairo_clip(cr);
  // The negative offset puts the frame's corner at the origin; the clip keeps out its neighbours
  // in the sheet.
  cairo_set_source_surface(cr, image, -e.x, -e.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  drawLabel(cr, e.name, cellX + CELL_WIDTH / 2.0, cellY + THUMB + 13);
}

int sectionHeight(const Section& s) {
  // Rounds up to whole rows: 13 frames need 2, giving a height of 40 + 2 * 174 = 388.
  const int rows = (static_cast<int>(s.entries.size()) + COLUMNS - 1) / COLUMNS;
  return HEADER + rows * CELL_HEIGHT;
}

}  // namespace

void writeContactSheet(const std::filesystem::path& spritesDir, const std::filesystem::path& out) {
  const std::vector<Section> sections = readSheets(spritesDir);
  int height = MARGIN;
  for (const Section& s : sections) height += sectionHeight(s);
  const int width = MARGIN * 2 + COLUMNS * CELL_WIDTH;
  // cairo's image limit; a taller sheet would need splitting into several pictures.
  height = std::min(height + MARGIN, 32767);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  setColor(cr, palette::cream);
  cairo_paint(cr);
  double y = MARGIN;
  for (const Section& s : sections) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(s.image.c_str());
    // cairo hands back an error surface instead of null, so the status has to be asked.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot read " + s.image.string());
    drawText(cr, s.title, MARGIN, y + 26, {20, Weight::Bold, Align::Left, palette::ink, {}, 0});
    y += HEADER;
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
      const double cx = MARGIN + static_cast<double>(i % COLUMNS) * CELL_WIDTH;
      const double cy = y + static_cast<double>(i / COLUMNS) * CELL_HEIGHT;
      drawEntry(cr, image, s.entries[i], cx, cy);
    }
    // y already moved past the header above, so only the rows are added.
    y += sectionHeight(s) - HEADER;
    cairo_surface_destroy(image);
  }
  cairo_destroy(cr);
  writePng(surface, out);
  cairo_surface_destroy(surface);
}

}  // namespace assetgen::art
