// The sheet packer: where frames land, what the description says about them, and where a
// drawing's origin falls in the picture.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "art/SpriteSheet.hpp"

namespace assetgen::art {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder, so page files written by one test can never satisfy or
// upset the file checks of another.
class SpriteSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place and creates the folder, so it needs a writable string;
    // afterwards the pattern holds the real path.
    std::string pattern = (fs::temp_directory_path() / "quorl-sheet-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Takes the page name without its extension: the sheet's own name when it has one page, or the
  // name with _0, _1 and so on when it has several. A page that was not written makes the parser
  // throw and so fails the test.
  nlohmann::json description(const std::string& page) const {
    std::ifstream in(dir_ / (page + ".sheet.json"));
    return nlohmann::json::parse(in);
  }

  fs::path dir_;
};

// cairo_paint fills whatever area the context allows, so the same callback serves frames of any
// size.
void fillFrame(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
}

TEST_F(SpriteSheetTest, AnAnimationThatDoesNotFitMovesWholeToTheNextPage) {
  SpriteSheet sheet("test", 100);
  // Sizes are in units, here at 100 px each. This frame leaves 2048 - 1500 = 548 px below it,
  // while six frames of 500 px need two rows, or 1000 px.
  sheet.add("big", {20, 15, {0.5, 0.5}, std::nullopt}, fillFrame);  // 2000 x 1500 of a 2048 page
  // Six frames of 500 px: one row of four would still fit under "big", but not all six.
  sheet.addAnimation("walk", 6, {5, 5, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int, double) { fillFrame(cr); });
  sheet.write(dir_);

  // The page number is added because there are two pages.
  const auto first = description("test_0"), second = description("test_1");
  EXPECT_TRUE(first.at("sprites").contains("big"));
  // Not even part of the animation may stay behind: the first page lists no sequence at all.
  EXPECT_TRUE(first.at("sequences").empty());
  ASSERT_TRUE(second.at("sequences").contains("walk"));
  EXPECT_EQ(second.at("sequences").at("walk").size(), 6u);
  // Animation frames are named after the animation with an index from 0, walk_0 to walk_5, which
  // is how sequences refer to them.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(second.at("sprites").contains("walk_" + std::to_string(i)));
  EXPECT_FALSE(fs::exists(dir_ / "test.png")) << "a paged sheet has no unnumbered page";
}

TEST_F(SpriteSheetTest, DescriptionCarriesSizePivotAndOwnDensity) {
  SpriteSheet sheet("one", 40);
  // Without a density of its own the frame takes the sheet's 40 px per unit: 2.5 x 1.0 units
  // become 100 x 40 px.
  sheet.add("plain", {2.5, 1.0, {0.5, 0.0}, std::nullopt}, fillFrame);
  // Its own 64 px per unit overrides the sheet's 40, so one unit becomes 64 px.
  sheet.add("dense", {1.0, 1.0, {0.25, 0.75}, 64.0}, fillFrame);
  sheet.write(dir_);

  const auto d = description("one");
  EXPECT_EQ(d.at("image"), "one.png");
  EXPECT_EQ(d.at("pixelsPerUnit"), 40.0);
  const auto& plain = d.at("sprites").at("plain");
  EXPECT_EQ(plain.at("rect")[2], 100);
  EXPECT_EQ(plain.at("rect")[3], 40);
  EXPECT_EQ(plain.at("pivot"), nlohmann::json({0.5, 0.0}));
  // The key is written only for a sprite that differs from its sheet; a reader falls back on the
  // sheet's value when it is absent.
  EXPECT_FALSE(plain.contains("pixelsPerUnit"));
  const auto& dense = d.at("sprites").at("dense");
  EXPECT_EQ(dense.at("rect")[2], 64);
  EXPECT_EQ(dense.at("pixelsPerUnit"), 64.0);
  // These fractions are exact in binary, so they can be compared for equality after the trip
  // through JSON.
  EXPECT_EQ(dense.at("pivot"), nlohmann::json({0.25, 0.75}));
}

TEST_F(SpriteSheetTest, DrawingOriginIsThePivotMeasuredFromTheBottomLeft) {
  SpriteSheet sheet("dot", 10);
  // A square of one unit at the origin, right and down of it, in a 4 x 4 frame pivoted at (0.25, 0.25).
  sheet.add("square", {4, 4, {0.25, 0.25}, std::nullopt}, [](cairo_t* cr) {
    // Cairo's y axis points down, so this square extends below the pivot although the pivot itself
    // is measured upwards from the bottom. At 10 px per unit it covers columns 10 to 19 and rows
    // 30 to 39 of the frame.
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  });
  sheet.write(dir_);

  const auto rect = description("dot").at("sprites").at("square").at("rect");
  cairo_surface_t* png = cairo_image_surface_create_from_png((dir_ / "dot.png").c_str());
  // Checked first because a surface that failed to load has no pixel data to read.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  // Takes coordinates inside the frame and adds the rect's corner to reach the page. Rows are a
  // stride apart, which may exceed width * 4, and alpha is the fourth byte of a pixel on a
  // little-endian machine.
  const auto alphaAt = [&](int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(png) + (rect[1].get<int>() + y) * cairo_image_surface_get_stride(png);
    return row[(rect[0].get<int>() + x) * 4 + 3];
  };
  // The pivot is 10 px from the left and 10 px up from the bottom of the 40 x 40 frame: (10, 30).
  EXPECT_EQ(alphaAt(15, 35), 255);  // inside the square
  EXPECT_EQ(alphaAt(5, 35), 0);     // left of the pivot
  EXPECT_EQ(alphaAt(15, 25), 0);    // above the pivot
  cairo_surface_destroy(png);
}

TEST_F(SpriteSheetTest, EachPageHasASmallCopyWithEveryFrameAtTheSameFractionOfThePage) {
  SpriteSheet sheet("two", 10);
  // Returns a drawing callback for one colour. The inner lambda copies r, g and b, since the outer
  // call's parameters are gone by the time the sheet draws.
  const auto solid = [](double r, double g, double b) {
    return [r, g, b](cairo_t* cr) {
      cairo_set_source_rgb(cr, r, g, b);
      cairo_paint(cr);
    };
  };
  sheet.add("red", {9, 6, {0.5, 0.5}, std::nullopt}, solid(1, 0, 0));
  sheet.add("blue", {6, 9, {0.5, 0.5}, std::nullopt}, solid(0, 0, 1));
  sheet.write(dir_);

  cairo_surface_t* page = cairo_image_surface_create_from_png((dir_ / "two.png").c_str());
  cairo_surface_t* small = cairo_image_surface_create_from_png((dir_ / "two.720.png").c_str());
  ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_surface_status(small), CAIRO_STATUS_SUCCESS);
  const int width = cairo_image_surface_get_width(page), height = cairo_image_surface_get_height(page);
  // The small copy is two thirds of the page in each direction, rounded to whole pixels: a page
  // 160 wide would give 107.
  EXPECT_EQ(cairo_image_surface_get_width(small), std::lround(width * 2.0 / 3.0));
  EXPECT_EQ(cairo_image_surface_get_height(small), std::lround(height * 2.0 / 3.0));
  // The middle of each frame, as a fraction of the page, is the frame's colour in the small copy.
  const auto pixelAt = [](cairo_surface_t* image, double u, double v) {
    const int x = static_cast<int>(u * cairo_image_surface_get_width(image));
    const int y = static_cast<int>(v * cairo_image_surface_get_height(image));
    const unsigned char* row =
        cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    const unsigned char* p = row + x * 4;  // B, G, R, A in memory on a little-endian machine
    return std::array<int, 4>{p[2], p[1], p[0], p[3]};
  };
  const auto sprites = description("two").at("sprites");
  for (const auto& [name, colour] : {std::pair{"red", std::array<int, 4>{255, 0, 0, 255}},
                                     std::pair{"blue", std::array<int, 4>{0, 0, 255, 255}}}) {
    const auto rect = sprites.at(name).at("rect");
    // The middle of a frame is far from its edges, where scaling may blend neighbouring colours,
    // so the colour can be compared exactly. For a 90 px frame at x = 0 on a 160 px page, u is 45
    // / 160 = 0.281, column 30 of a 107 px copy.
    const double u = (rect[0].get<double>() + rect[2].get<double>() / 2) / width;
    const double v = (rect[1].get<double>() + rect[3].get<double>() / 2) / height;
    EXPECT_EQ(pixelAt(small, u, v), colour) << name;
  }
  cairo_surface_destroy(page);
  cairo_surface_destroy(small);
}

TEST_F(SpriteSheetTest, ASheetWithoutSmallPagesWritesOnlyItsFullPages) {
  // The third argument turns the .720 copies off; the other sheets here leave it out and get the
  // default.
  SpriteSheet sheet("picture", 10, false);
  sheet.add("screen", {9, 6, {0.5, 0.5}, std::nullopt}, fillFrame);
  sheet.write(dir_);
  EXPECT_TRUE(fs::exists(dir_ / "picture.png"));
  EXPECT_FALSE(fs::exists(dir_ / "picture.720.png"));
}

TEST_F(SpriteSheetTest, FramesOfDifferentSetsNeverShareAPage) {
  SpriteSheet sheet("sets", 100);
  // All four would fit one page; the sets keep them on two, whatever order they come in.
  sheet.add("menu_a", {2, 2, {0.5, 0.5}, std::nullopt}, fillFrame);
  // Applies to the frames added from here on, until the next call.
  sheet.pageSet("stage");
  sheet.addAnimation("ball", 2, {3, 3, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int, double) { fillFrame(cr); });
  // An empty name goes back to the set that frames belong to before any call, so menu_b has to
  // join menu_a even though the stage frames came in between.
  sheet.pageSet({});
  sheet.add("menu_b", {2, 2, {0.5, 0.5}, std::nullopt}, fillFrame);
  sheet.write(dir_);

  const auto first = description("sets_0").at("sprites"), second = description("sets_1").at("sprites");
  // Collects names into a set, so neither the order on the page nor the order of adding affects
  // the comparison.
  const auto names = [](const nlohmann::json& sprites) {
    std::set<std::string> out;
    for (const auto& [name, sprite] : sprites.items()) out.insert(name);
    return out;
  };
  // Either set may come first; what counts is that each page holds one whole set and nothing else.
  const std::set<std::string> menu{"menu_a", "menu_b"}, stage{"ball_0", "ball_1"};
  EXPECT_TRUE((names(first) == menu && names(second) == stage) ||
              (names(first) == stage && names(second) == menu))
      << first.dump() << second.dump();
  // Two sets that each fit one page must not spread to a third.
  EXPECT_FALSE(fs::exists(dir_ / "sets_2.sheet.json"));
}

TEST_F(SpriteSheetTest, FrameLargerThanATexturePageIsRefused) {
  SpriteSheet sheet("huge", 100);
  // 25 units at 100 px make 2500 px, wider than a 2048 px page. Adding it is accepted; the error
  // comes from write, when the frames are placed.
  sheet.add("wall", {25, 5, {0.5, 0.5}, std::nullopt}, fillFrame);
  EXPECT_THROW(sheet.write(dir_), std::length_error);
}

}  // namespace
}  // namespace assetgen::art
