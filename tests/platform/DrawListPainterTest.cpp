/*
 * Draws small scenes described in JSON and probes the pixels of the resulting frame, covering
 * sprites, draw order, blending, camera viewports, canvases, filled images and text. The frame is
 * 160 x 120 pixels at 10 pixels per world unit, so the world's origin lands at (80, 60); y runs up
 * in the world and down in the frame. Each test draws first and then reads single pixels or
 * measures the box round a colour. Probes sit a few pixels off the edges, so that a blended border
 * does not decide a result.
 */
#include "platform/PaintedFrameTest.hpp"
#include "platform/sdl/DrawListPainter.hpp"

namespace zapt::testing {
namespace {

using DrawListPainterTest = PaintedFrameTest;

// Probes in the middle of each quarter of a 2 x 2 unit sprite at the origin (SDL's y runs down).
struct Quarters {
  // The order matters, as the cases below fill it by position: the undisturbed picture reads red,
  // green, blue, white.
  SDL_Color topLeft, topRight, bottomLeft, bottomRight;
};

// Four different colours tell a flip from a turn. A quarter turn anticlockwise brings the
// right-hand column, green over white, to the top row, so the quarters read green, white, red,
// blue; flipX reads green, red, white, blue.
TEST_F(DrawListPainterTest, SpritesArePlacedFlippedTurnedAndScaledAsTheirTransformSays) {
  struct Case {
    const char* what;
    Json transform;
    Json fields;
    Quarters seen;
  };
  const Case cases[] = {
      {"as drawn", Json::object(), Json::object(), {RED, GREEN, BLUE, WHITE}},
      {"flipX", Json::object(), {{"flipX", true}}, {GREEN, RED, WHITE, BLUE}},
      {"flipY", Json::object(), {{"flipY", true}}, {BLUE, WHITE, RED, GREEN}},
      {"a quarter turn anticlockwise", {{"rotation", {0, 0, 90}}}, Json::object(), {GREEN, WHITE, RED, BLUE}},
      {"a mirroring scale", {{"scale", {-1, 1, 1}}}, Json::object(), {GREEN, RED, WHITE, BLUE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    draw({sprite("Quad", "quad", c.transform, c.fields)});
    EXPECT_TRUE(near(at(75, 55), c.seen.topLeft));
    EXPECT_TRUE(near(at(85, 55), c.seen.topRight));
    EXPECT_TRUE(near(at(75, 65), c.seen.bottomLeft));
    EXPECT_TRUE(near(at(85, 65), c.seen.bottomRight));
    // The sprite covers x 70 to 89, so this probe lies five pixels to its left.
    EXPECT_TRUE(near(at(65, 60), BLACK)) << "nothing beyond the sprite";
  }
}

TEST_F(DrawListPainterTest, PositionScaleAndPivotMoveTheSpriteOnScreen) {
  // Four units right and three up move the centre from (80, 60) to (120, 30). The last probe shows
  // that the old place is empty.
  draw({sprite("Moved", "quad", {{"position", {4, 3, 0}}})});
  EXPECT_TRUE(near(at(115, 25), RED));
  EXPECT_TRUE(near(at(125, 35), WHITE));
  EXPECT_TRUE(near(at(85, 65), BLACK));

  // Doubled, the sprite is 40 pixels wide and spans x 60 to 99 and y 40 to 79; the probes lie just
  // inside two opposite corners.
  draw({sprite("Big", "quad", {{"scale", {2, 2, 1}}})});
  EXPECT_TRUE(near(at(62, 42), RED));
  EXPECT_TRUE(near(at(98, 78), WHITE));

  // The pivot at the bottom centre stands the sprite on its position.
  draw({sprite("Standing", "quadBase")});
  EXPECT_TRUE(near(at(75, 45), RED));
  EXPECT_TRUE(near(at(85, 55), WHITE));
  EXPECT_TRUE(near(at(75, 65), BLACK));
}

// The three keys are tried in turn: a smaller z covers a larger one, equal depths go by
// sortingOrder, and equal orders go by place in the list. Near and far are listed both ways round,
// so list order alone cannot satisfy both cases.
TEST_F(DrawListPainterTest, NearerSpritesCoverFartherOnesThenHigherSortingOrdersThenLaterObjects) {
  const Json red = {{"color", {1, 0, 0, 1}}};
  const Json blue = {{"color", {0, 0, 1, 1}}};
  // Takes the fields by value, so adding the order leaves the shared red and blue unchanged for
  // the other cases.
  const auto tinted = [](Json fields, int order) {
    fields["sortingOrder"] = order;
    return fields;
  };
  struct Case {
    const char* what;
    Json objects;
    SDL_Color seen;
  };
  const Case cases[] = {
      {"near listed first",
       {sprite("Near", "white", {{"position", {0, 0, 0}}}, blue),
        sprite("Far", "white", {{"position", {0, 0, 5}}}, red)},
       BLUE},
      {"near listed last",
       {sprite("Far", "white", {{"position", {0, 0, 5}}}, red),
        sprite("Near", "white", {{"position", {0, 0, 0}}}, blue)},
       BLUE},
      {"depth wins over sorting order",
       {sprite("Near", "white", {{"position", {0, 0, 0}}}, tinted(blue, 0)),
        sprite("Far", "white", {{"position", {0, 0, 5}}}, tinted(red, 9))},
       BLUE},
      {"same depth, higher order on top",
       {sprite("High", "white", Json::object(), tinted(red, 1)),
        sprite("Low", "white", Json::object(), tinted(blue, 0))},
       RED},
      {"same depth and order, later on top",
       {sprite("First", "white", Json::object(), red), sprite("Second", "white", Json::object(), blue)},
       BLUE},
  };
  for (const Case& c : cases) {
    draw(c.objects);
    EXPECT_TRUE(near(at(80, 60), c.seen)) << c.what;
  }
}

TEST_F(DrawListPainterTest, TintAndAlphaBlendOverWhatIsBehind) {
  // Half-transparent red over blue gives 0.5 x 255, about 128, of each. The back sprite is farther
  // away at z 1, so it is drawn first and the glass has something to blend with.
  draw({sprite("Back", "white", {{"position", {0, 0, 1}}}, {{"color", {0, 0, 1, 1}}}),
        sprite("Glass", "white", Json::object(), {{"color", {1, 0, 0, 0.5}}})});
  EXPECT_TRUE(near(at(80, 60), {128, 0, 128, 255}));

  // The bottom right quarter is white, and a quarter of it over black gives 0.25 x 255, about 64,
  // in each colour channel.
  draw({sprite("Faded", "quad", Json::object(), {{"color", {1, 1, 1, 0.25}}})});
  EXPECT_TRUE(near(at(85, 65), {64, 64, 64, 255}));
}

// The viewport starts at a quarter of the width and is half as wide, which is x 40 to 119 of 160.
// The band is far wider than that, so the probes at 38 and 122 would turn white if drawing were
// not cut off there, or green if the background filled the whole frame.
TEST_F(DrawListPainterTest, ACameraDrawsOnlyInsideItsViewportAndLeavesBlackBarsAround) {
  // A wide white band through the middle, seen by a camera that covers the middle half.
  draw({sprite("Band", "white", {{"scale", {20, 1, 1}}})},
       {{"viewport", {0.25, 0, 0.5, 1}}, {"backgroundColor", {0, 0.5, 0, 1}}});
  EXPECT_TRUE(near(at(80, 60), WHITE));
  EXPECT_TRUE(near(at(80, 20), {0, 128, 0, 255})) << "the camera's background";
  EXPECT_TRUE(near(at(42, 60), WHITE));
  EXPECT_TRUE(near(at(38, 60), BLACK)) << "left bar";
  EXPECT_TRUE(near(at(122, 60), BLACK)) << "right bar";
  EXPECT_TRUE(near(at(10, 10), BLACK));
}

TEST_F(DrawListPainterTest, ScreenSpaceCanvasesCoverTheWorldScaledFromTheirReferenceResolution) {
  const Json yellow = {{"type", "Image"}, {"color", {1, 1, 0, 1}}};
  // The sprite is moved towards the camera to z -5, yet the canvas still covers it. The box spans
  // x 75 to 84, so 77 shows the box and 73 the sprite beside it.
  draw({sprite("Near", "white", {{"position", {0, 0, -5}}}), canvas({centred("Box", {10, 10}, yellow)})});
  EXPECT_TRUE(near(at(80, 60), {255, 255, 0, 255})) << "over the nearest sprite";
  EXPECT_TRUE(near(at(77, 60), {255, 255, 0, 255}));
  EXPECT_TRUE(near(at(73, 60), WHITE)) << "one pixel per unit: the box is 10 pixels wide";

  // The 160 x 120 frame is twice 80 x 60, so the box grows to 20 pixels and spans x 70 to 89.
  draw({canvas({centred("Box", {10, 10}, yellow)},
               {{"scaleMode", "ScaleWithScreenSize"}, {"referenceResolution", {80, 60}}})});
  EXPECT_TRUE(near(at(71, 60), {255, 255, 0, 255})) << "twice the reference resolution: 20 pixels wide";
  EXPECT_TRUE(near(at(68, 60), BLACK));
}

TEST_F(DrawListPainterTest, AWorldSpaceCanvasIsDrawnAmongTheSpritesByItsDepth) {
  // In world space the rectangle's size is in world units: 2 units make 20 pixels, centred one
  // unit right of the origin, so the board covers x 80 to 99. Its z of 3 lies between the two
  // sprites' 0 and 6.
  const Json world = {{"name", "Board"},
                      {"transform", {{"position", {1, 0, 3}}}},
                      {"components",
                       {{{"type", "Canvas"}, {"renderMode", "WorldSpace"}},
                        {{"type", "RectTransform"}, {"sizeDelta", {2, 2}}},
                        {{"type", "Image"}, {"color", {0, 1, 0, 1}}}}}};
  draw({sprite("Near", "white", {{"position", {0, 0, 0}}}, {{"color", {0, 0, 1, 1}}}), world,
        sprite("Far", "white", {{"position", {2, 0, 6}}}, {{"color", {1, 0, 0, 1}}})});
  // The three probes walk to the right through the overlaps: at 85 the near sprite is on the
  // board, at 95 the board is on the far sprite, and at 105 the far sprite stands alone.
  EXPECT_TRUE(near(at(85, 60), BLUE)) << "the nearer sprite covers the board";
  EXPECT_TRUE(near(at(95, 60), GREEN)) << "the board covers the farther sprite";
  EXPECT_TRUE(near(at(105, 60), RED));
}

// Origin 0 means left, or bottom for the vertical and radial methods; radial origin 2 is the top.
// Clockwise from the bottom leads to the left, so a quarter shows the lower left; three quarters
// anticlockwise from the top leave just the upper right hidden.
TEST_F(DrawListPainterTest, FilledImagesShowTheirShareCutTheirWay) {
  struct Case {
    const char* what;
    Json fill;
    // Pixels of the frame, so a larger y is lower: the bottom half of the image is y 60 to 79.
    std::vector<std::pair<int, int>> shown, hidden;
  };
  // A 40 x 40 image over pixels 60..99 and 40..79.
  const Case cases[] = {
      {"horizontal half from the left",
       {{"fillMethod", "Horizontal"}, {"fillOrigin", 0}, {"fillAmount", 0.5}},
       {{62, 60}, {78, 45}},
       {{82, 60}, {97, 75}}},
      {"horizontal half from the right",
       {{"fillMethod", "Horizontal"}, {"fillOrigin", 1}, {"fillAmount", 0.5}},
       {{82, 60}},
       {{78, 60}}},
      {"vertical half from the bottom",
       {{"fillMethod", "Vertical"}, {"fillOrigin", 0}, {"fillAmount", 0.5}},
       {{80, 62}, {62, 77}},
       {{80, 58}, {62, 42}}},
      {"radial quarter from the bottom, clockwise",
       {{"fillMethod", "Radial360"}, {"fillOrigin", 0}, {"fillAmount", 0.25}, {"fillClockwise", true}},
       {{70, 70}},
       {{90, 70}, {70, 50}, {90, 50}}},
      {"radial three quarters from the top, anticlockwise",
       {{"fillMethod", "Radial360"}, {"fillOrigin", 2}, {"fillAmount", 0.75}, {"fillClockwise", false}},
       {{70, 50}, {70, 70}, {90, 70}},
       {{90, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json image = {{"type", "Image"}, {"color", {0, 1, 0, 1}}, {"imageType", "Filled"}};
    // Merges the case's fill settings into the common image fields.
    image.update(c.fill);
    draw({canvas({centred("Bar", {40, 40}, image)})});
    for (auto [x, y] : c.shown) EXPECT_TRUE(near(at(x, y), GREEN)) << x << ", " << y;
    for (auto [x, y] : c.hidden) EXPECT_TRUE(near(at(x, y), BLACK)) << x << ", " << y;
  }
}

// The box around the pixels brighter than grey.
SDL_Rect brightBox(const FrameCapture& frame) {
  // The box starts inside out, so the first bright pixel sets all four sides. With no bright pixel
  // the width comes out negative, -160 for this frame, and the callers' lower bounds on size fail.
  int x0 = frame.width(), y0 = frame.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      // The top byte is red, so brightness is judged by red alone. That works for the white and
      // red text measured here; green or blue letters would be missed.
      if ((frame.pixel(x, y) >> 24) < 128) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  // Both ends are inclusive, hence the 1 added: a single bright pixel gives a box of 1 x 1.
  return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST_F(DrawListPainterTest, TextSitsInItsRectangleWhereItsAlignmentSays) {
  struct Case {
    const char* alignment;
    int left, top;  // where the letters' box should start, give or take the font's own margins
  };
  // The label's rectangle: 140 x 100 pixels over x 10..149 and y 10..109.
  const Case cases[] = {{"UpperLeft", 10, 10}, {"MiddleCenter", 66, 49}, {"LowerRight", 122, 88}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    draw({canvas(
        {centred("Label", {140, 100},
                 {{"type", "Text"}, {"text", "Hi"}, {"fontSize", 24}, {"alignment", c.alignment}})})});
    const SDL_Rect box = brightBox(frame());
    // Stops here if hardly anything was drawn, as the position checks below would mean nothing.
    ASSERT_GT(box.w, 10);
    EXPECT_GT(box.h, 12);
    EXPECT_NEAR(box.x, c.left, 6);
    EXPECT_NEAR(box.y, c.top, 10);
    EXPECT_GE(box.x, 10);
    // Left plus width is one past the last pixel, so 150 allows a box that ends on 149, the
    // label's last column.
    EXPECT_LE(box.x + box.w, 150);
    EXPECT_GE(box.y, 10);
    EXPECT_LE(box.y + box.h, 110);
  }
}

// The label is 60 pixels wide, and the height above 30 is what proves a second line, since the
// font size is 20.
TEST_F(DrawListPainterTest, TextTakesItsColourAndWrapsAtItsWidth) {
  draw({canvas(
      {centred("Label", {60, 100},
               {{"type", "Text"}, {"text", "Hi Hi Hi"}, {"fontSize", 20}, {"color", {1, 0, 0, 1}}})})});
  const SDL_Rect box = brightBox(frame());
  EXPECT_LE(box.w, 60);
  EXPECT_GT(box.h, 30) << "three words do not fit in 60 pixels on one line";
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      const SDL_Color c = at(x, y);
      // Smoothed letter edges are darker red, so green and blue are held to a share of the pixel's
      // own red: up to 65 where red is 255, and 2 on black.
      ASSERT_LE(std::max(c.g, c.b), c.r / 4 + 2) << "red letters, at " << x << ", " << y;
    }
  }
}

// The box round the pixels of one kind of colour; empty when there are none.
template <class Kind>
SDL_Rect boxOf(const FrameCapture& frame, Kind kind) {
  // Same search as brightBox, but the caller's test sees the whole colour, which allows one frame
  // to be measured for several colours.
  int x0 = frame.width(), y0 = frame.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const unsigned p = frame.pixel(x, y);
      // The pixel holds red, green, blue and alpha from the top byte down; the cast to Uint8 keeps
      // the low byte after each shift.
      if (!kind(SDL_Color{Uint8(p >> 24), Uint8(p >> 16), Uint8(p >> 8), Uint8(p)})) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  // A right edge still at -1 means that nothing matched; a zero box is returned in place of an
  // inside-out one.
  return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// White letters with a green outline and a blue shadow over the black frame: the outline rings the
// letters a couple of pixels out on every side, the shadow lies down and to the right of them.
TEST_F(DrawListPainterTest, AnOutlineRingsTheLettersAndTheShadowFallsBehindThem) {
  draw({canvas({centred("Label", {120, 60},
                        {{"type", "Text"},
                         {"text", "H"},
                         {"fontSize", 30},
                         {"bold", true},
                         {"alignment", "MiddleCenter"},
                         {"outlineColor", {0, 1, 0, 1}},
                         {"outlineWidth", 2},
                         {"shadowColor", {0, 0, 1, 1}},
                         {"shadowDistance", {6, -6}}})})});
  // The limits leave gaps between the three colours, so blended pixels on the borders tend to
  // count for none of them. The shadow's box holds just the part not covered by the letters and
  // the outline.
  const auto letters = boxOf(frame(), [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; });
  const auto outline = boxOf(frame(), [](SDL_Color c) { return c.g > 150 && c.r < 100 && c.b < 100; });
  const auto shadow = boxOf(frame(), [](SDL_Color c) { return c.b > 150 && c.r < 100 && c.g < 100; });
  ASSERT_GT(letters.w, 10);
  // The left and top sides must stick out by the outline's width of 2, give or take a pixel. The
  // upper bound also catches a missing outline, whose zero box would put the difference far above
  // 3.
  for (const auto& [inner, outer] : {std::pair{letters.x, outline.x}, std::pair{letters.y, outline.y}}) {
    EXPECT_GE(inner - outer, 1);
    EXPECT_LE(inner - outer, 3);
  }
  EXPECT_GE(outline.x + outline.w - (letters.x + letters.w), 1);
  EXPECT_GE(outline.y + outline.h - (letters.y + letters.h), 1);
  // The shadow distance is (6, -6) with y running up, so it falls six pixels right and six down. A
  // missing shadow has a box at 0 and fails here as well.
  EXPECT_GT(shadow.x, letters.x + 2) << "to the right";
  EXPECT_GT(shadow.y, letters.y + 2) << "and down the screen";
  // The middle of the letters stays theirs: the outline and the shadow are drawn under them.
  EXPECT_TRUE(near(at(letters.x + 2, letters.y + letters.h / 2), WHITE));
}

}  // namespace
}  // namespace zapt::testing
