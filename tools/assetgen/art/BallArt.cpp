/*
 * Draws the balls and minions and registers their looping animations on a sprite sheet. The add
 * functions create a drawing callback per animation; for each frame it builds a FaceStyle from the
 * frame index and loop position, then passes it with a small squash to the matching draw function.
 * The draw functions work round the origin and layer from back to front, mostly body, shine and
 * face. Sizes here and the frame boxes depend on each other, so a taller fuse, cap or barrel needs
 * a larger box.
 */
#include "art/BallArt.hpp"

#include <cmath>
#include <string>

#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

// The faces are tuned to six frames: the happy look turns by 1.05 radians a frame, about a sixth
// of a circle, and mouths alternate every two or three frames. Another count would make the loop
// jump.
constexpr int FACE_FRAMES = 6;
const FrameSpec BALL_FRAME{2.8, 2.8, {0.5, 0.5}, std::nullopt};
// The last pair places the origin as fractions of the box, the second counted from the bottom.
// Here 0.6 of 3.5 leaves 2.1 units above the origin, and the tips of the fuse's spark reach at
// most 2.08.
const FrameSpec MINION_FRAME{2.6, 3.5, {0.5, 0.4}, std::nullopt};   // room above for the fuse
const FrameSpec BULB_FRAME{2.8, 4.0, {0.5, 0.35}, std::nullopt};    // room above for the cap
const FrameSpec SHOOTER_FRAME{2.8, 3.6, {0.5, 0.6}, std::nullopt};  // room below for the barrel

void drawRim(cairo_t* cr, double r) {
  // A thin light ring inside the outline gives the ball its glassy, toy-like edge.
  cairo_new_path(cr);
  // With y pointing down, these angles run along the left side, from the lower left to just above
  // the middle.
  cairo_arc(cr, 0, 0, r * 0.86, M_PI * 0.6, M_PI * 1.15);
  setColor(cr, white.withAlpha(0.35));
  cairo_set_line_width(cr, r * 0.07);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A lit fuse: a curl of cord and a spark that changes shape each frame.
void drawFuse(cairo_t* cr, double x, double y, int frame) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + 0.1, y - 0.35, x + 0.45, y - 0.3, x + 0.42, y - 0.62);
  setColor(cr, ink);
  cairo_set_line_width(cr, 0.16);
  // Keeps the path so that the thinner tan line lies on the dark one, leaving a dark edge on both
  // sides of the cord.
  cairo_stroke_preserve(cr);
  setColor(cr, tan);
  cairo_set_line_width(cr, 0.07);
  cairo_stroke(cr);
  const double sx = x + 0.42, sy = y - 0.66;
  softSpot(cr, sx, sy, 0.45, 0.45, orange.withAlpha(0.8));
  // Odd frames have longer points, 0.32 instead of 0.26, and each frame turns the star by half a
  // radian.
  starPath(cr, sx, sy, 6, 0.26 + 0.06 * (frame % 2), 0.1, frame * 0.5);
  setColor(cr, yellow);
  cairo_fill_preserve(cr);
  outline(cr, 0.04);
}

// Positive squash makes the body wider and flatter about its centre. The neck comes first so that
// the body covers its lower edge, and the fuse comes after the restore so that squashing does not
// distort it.
void drawBomb(cairo_t* cr, const FaceStyle& face, int frame, double squash) {
  const double r = 0.9;
  cairo_save(cr);
  cairo_scale(cr, 1 + squash, 1 - squash);
  roundedRectPath(cr, -0.28, -r - 0.22, 0.56, 0.32, 0.08);
  shadedVertical(cr, slate, -r - 0.22, -r + 0.1);
  circlePath(cr, 0, 0, r);
  shadedRound(cr, iron.darker(0.35), 0, 0, r);
  gloss(cr, -0.35, -0.45, 0.28, 0.14, -0.7, 0.6);
  drawFace(cr, 0, 0.05, r * 1.5, face);
  cairo_restore(cr);
  drawFuse(cr, 0, -r - 0.2, frame);
}

// The helmet is painted after the face because it has to cover the brow.
void drawSoldier(cairo_t* cr, const FaceStyle& face, double squash) {
  const double r = 0.92;
  cairo_save(cr);
  cairo_scale(cr, 1 + squash, 1 - squash);
  circlePath(cr, 0, 0.1, r);
  shadedRound(cr, blue.mix(steel, 0.3), 0, 0.1, r);
  drawFace(cr, 0, 0.25, r * 1.5, face);
  // A helmet too big for him, with a little plume: the siege's foot soldiers.
  cairo_new_path(cr);
  cairo_arc(cr, 0, -0.05, r * 1.02, M_PI * 1.02, M_PI * 1.98);
  cairo_close_path(cr);
  shadedRound(cr, steel, 0, -0.3, r);
  roundedRectPath(cr, -r * 1.15, -0.12, r * 2.3, 0.2, 0.08);
  shadedVertical(cr, slate, -0.12, 0.08);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -r - 0.02);
  cairo_curve_to(cr, 0.2, -r - 0.5, 0.55, -r - 0.45, 0.7, -r - 0.2);
  cairo_curve_to(cr, 0.45, -r - 0.25, 0.25, -r - 0.15, 0.12, -r + 0.05);
  cairo_close_path(cr);
  shadedRound(cr, red, 0.35, -r - 0.3, 0.4);
  cairo_restore(cr);
}

// The light-bulb ball hangs from its screw cap like a lamp: a glass globe with a glowing coil
// that flickers, and a cheeky face on the glass.
void drawBulb(cairo_t* cr, const FaceStyle& face, double glow, double squash) {
  const double r = 1.1;
  cairo_save(cr);
  // Painted before the scaling, so the halo stays round while the glass squashes.
  softSpot(cr, 0, 0, 1.35, 1.35, yellow.withAlpha(0.25 + 0.2 * glow));
  cairo_scale(cr, 1 + squash, 1 - squash);
  // The neck narrows from the globe to the cap.
  const double neck[] = {-0.62, -0.82, 0.62, -0.82, 0.42, -1.42, -0.42, -1.42};
  roundedPolygonPath(cr, neck, 4, 0.08);
  shadedVertical(cr, gold.mix(cream, 0.5), -1.42, -0.82);
  // Stacks three rings upwards, each 0.06 narrower than the last. They are 0.22 high but only 0.2
  // apart, so no gap opens between them.
  for (int ring = 0; ring < 3; ++ring) {
    const double y = -1.42 - ring * 0.2;
    roundedRectPath(cr, -0.46 + ring * 0.03, y - 0.2, 0.92 - ring * 0.06, 0.22, 0.09);
    shadedVertical(cr, ring % 2 ? slate : steel, y - 0.2, y + 0.02);
  }
  roundedRectPath(cr, -0.22, -2.18, 0.44, 0.2, 0.08);
  shadedVertical(cr, iron, -2.18, -1.98);
  circlePath(cr, 0, 0, r);
  shadedRound(cr, yellow.mix(cream, 0.45 - 0.25 * glow), 0, 0, r, OUTLINE * 1.2);
  // The coil inside, behind the face, brighter as the glow rises.
  cairo_new_path(cr);
  cairo_move_to(cr, -0.2, -0.9);
  // Zigzags between -0.65 and -0.45 in eight steps, from -0.32 to 0.32 across.
  for (int k = 0; k <= 8; ++k) cairo_line_to(cr, -0.32 + k * 0.08, -0.55 + (k % 2 ? -0.1 : 0.1));
  cairo_line_to(cr, 0.2, -0.9);
  setColor(cr, orange.mix(white, glow * 0.6).withAlpha(0.8));
  cairo_set_line_width(cr, 0.06);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  softSpot(cr, 0, -0.6, 0.45, 0.25, white.withAlpha(0.3 + 0.4 * glow));
  drawRim(cr, r);
  gloss(cr, -r * 0.42, -r * 0.5, r * 0.3, r * 0.15, -0.7, 0.8);
  drawFace(cr, 0, r * 0.18, r * 1.35, face);
  cairo_restore(cr);
}

// The shooting ball: an armoured grey ball with a scowl and a barrel pointing down at the hero.
void drawShooter(cairo_t* cr, const FaceStyle& face, double recoil, double squash) {
  const double r = BALL_RADIUS;
  cairo_save(cr);
  cairo_scale(cr, 1 + squash * 0.6, 1 - squash);
  // Recoil pulls the barrel up into the ball. The ball is painted over it afterwards, so the
  // barrel seems to slide inside.
  const double barrel = r * 0.5 - recoil;
  roundedRectPath(cr, -0.42, barrel, 0.84, 1.25, 0.12);
  shadedVertical(cr, iron, barrel, barrel + 1.25);
  roundedRectPath(cr, -0.55, barrel + 1.0, 1.1, 0.32, 0.1);
  shadedVertical(cr, slate, barrel + 1.0, barrel + 1.32);
  ellipsePath(cr, 0, barrel + 1.3, 0.3, 0.08);
  setColor(cr, ink);
  cairo_fill(cr);
  circlePath(cr, 0, 0, r);
  shadedRound(cr, slate.mix(violet, 0.25), 0, 0, r, OUTLINE * 1.2);
  // Riveted band across the brow.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r * 0.98, M_PI * 1.1, M_PI * 1.9);
  // Runs back along the inner edge in the opposite direction, so that closing the path gives a
  // curved band instead of a filled segment.
  cairo_arc_negative(cr, 0, 0, r * 0.7, M_PI * 1.85, M_PI * 1.15);
  cairo_close_path(cr);
  shadedRound(cr, steel, 0, -r * 0.5, r);
  for (int k = 0; k < 5; ++k) {
    // Five rivets from 1.2 pi to 1.8 pi, symmetrical about the top; 0.84 r is the middle of the
    // band between 0.7 r and 0.98 r.
    const double a = M_PI * (1.2 + 0.15 * k);
    circlePath(cr, std::cos(a) * r * 0.84, std::sin(a) * r * 0.84, 0.06);
    setColor(cr, iron);
    cairo_fill(cr);
  }
  drawRim(cr, r);
  gloss(cr, -r * 0.42, -r * 0.55, r * 0.28, r * 0.14, -0.7, 0.6);
  drawFace(cr, 0, r * 0.12, r * 1.4, face);
  cairo_restore(cr);
}

}  // namespace

void drawBall(cairo_t* cr, Color base, const FaceStyle& face, double squash) {
  const double r = BALL_RADIUS;
  cairo_save(cr);
  softSpot(cr, 0, r * 0.95, r * 0.9, r * 0.18, ink.withAlpha(0.25));
  // Moving down by r * squash makes up for the height lost in the scaling, so the bottom stays at
  // r and only the top moves. With a squash of 0.03 the top drops to -0.94 r. The shadow is drawn
  // before this and keeps its shape.
  cairo_translate(cr, 0, r * squash);
  cairo_scale(cr, 1 + squash * 0.6, 1 - squash);
  circlePath(cr, 0, 0, r);
  shadedRound(cr, base, 0, 0, r, OUTLINE * 1.2);
  drawRim(cr, r);
  gloss(cr, -r * 0.42, -r * 0.52, r * 0.32, r * 0.16, -0.7, 0.75);
  circlePath(cr, -r * 0.7, -r * 0.18, r * 0.06);
  setColor(cr, white.withAlpha(0.7));
  cairo_fill(cr);
  drawFace(cr, 0, r * 0.05, r * 1.45, face);
  cairo_restore(cr);
}

// Expects the index within the loop, not a running count: the blink happens only at exactly frame
// 4.
FaceStyle ballHappyFace(int frame) {
  FaceStyle f;
  f.iris = royal;
  f.mouth = Mouth::Smile;
  f.mouthOpen = frame % 3 == 0 ? 0.6 : 0.3;
  f.lookX = std::sin(frame * 1.05) * 0.5;
  f.eyeOpen = frame == 4 ? 0.1 : 1.0;  // one blink per loop
  f.blush = true;
  return f;
}

// Frown and wobble alternate by frame, while the tears follow the loop position `t`.
FaceStyle ballSadFace(int frame, double t) {
  FaceStyle f;
  f.iris = royal;
  f.mouth = frame % 2 == 0 ? Mouth::Frown : Mouth::Wobble;
  f.mouthOpen = 0.2;
  f.brow = -0.9;
  f.eyeOpen = 0.75;
  f.lookY = 0.6;
  f.tears = true;
  f.tearPhase = t;
  return f;
}

// Each stage's balls on pages of their own: a stage shows only its colour.
void addBallSprites(SpriteSheet& sheet) {
  sheet.pageSet("special");
  addSpecialBallSprites(sheet);
  for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
    const Color base = stageWorld(stage).ball;
    const std::string name = "ball" + std::to_string(stage);
    sheet.pageSet(name);
    // The colour is captured by value because `base` ends with each pass of the loop. The sine
    // completes one swing as t goes from 0 to 1, so the squash loops without a jump.
    sheet.addAnimation(name + "_idle", FACE_FRAMES, BALL_FRAME, [base](cairo_t* cr, int i, double t) {
      drawBall(cr, base, ballHappyFace(i), 0.03 * std::sin(t * 2 * M_PI));
    });
    sheet.addAnimation(name + "_triste", FACE_FRAMES, BALL_FRAME, [base](cairo_t* cr, int i, double t) {
      cairo_translate(cr, (i % 2 == 0 ? -1 : 1) * 0.025, 0);  // a shiver
      drawBall(cr, base, ballSadFace(i, t), 0.02);
    });
  }
}

// Chooses no page set itself, so the caller has to do that first, as addBallSprites does.
void addSpecialBallSprites(SpriteSheet& sheet) {
  sheet.addAnimation("bulb_idle", FACE_FRAMES, BULB_FRAME, [](cairo_t* cr, int i, double t) {
    FaceStyle f = ballHappyFace(i);
    f.iris = orange.darker(0.2);
    f.mouth = i % 3 == 1 ? Mouth::Grin : Mouth::Smile;
    // The coil flickers: bright, a dip, bright again.
    const double glow = 0.6 + 0.4 * std::sin(t * 4 * M_PI) * (i == 3 ? -1 : 1);
    drawBulb(cr, f, glow, 0.03 * std::sin(t * 2 * M_PI));
  });
  sheet.addAnimation("shooter_idle", FACE_FRAMES, SHOOTER_FRAME, [](cairo_t* cr, int i, double t) {
    FaceStyle f;
    f.iris = red;
    f.brow = 0.9;
    f.mouth = i % 2 == 0 ? Mouth::Teeth : Mouth::Flat;
    f.mouthOpen = 0.3;
    f.eyeOpen = 0.7;
    f.lookY = 0.7;  // always watching the floor
    f.lookX = std::sin(t * 2 * M_PI) * 0.5;
    // Only the first frame has recoil, so the barrel kicks once per loop.
    drawShooter(cr, f, i == 0 ? 0.12 : 0, 0.03 * std::sin(t * 2 * M_PI));
  });
}

void addMinionSprites(SpriteSheet& sheet) {
  sheet.addAnimation("minion_bomb_idle", FACE_FRAMES, MINION_FRAME, [](cairo_t* cr, int i, double t) {
    FaceStyle f;
    f.iris = red;
    f.brow = 0.8;
    f.mouth = Mouth::Teeth;
    f.mouthOpen = 0.3 + 0.2 * (i % 2);
    f.lookX = std::sin(t * 2 * M_PI) * 0.6;
    drawBomb(cr, f, i, 0.04 * std::sin(t * 2 * M_PI));
  });
  sheet.addAnimation("minion_bomb_triste", FACE_FRAMES, MINION_FRAME, [](cairo_t* cr, int i, double t) {
    // Starts from the balls' sad face and then replaces the iris, so a minion keeps its own eye
    // colour in both moods.
    FaceStyle f = ballSadFace(i, t);
    f.iris = red;
    drawBomb(cr, f, i, 0.02);
  });
  sheet.addAnimation("minion_soldier_idle", FACE_FRAMES, MINION_FRAME, [](cairo_t* cr, int i, double t) {
    FaceStyle f;
    f.iris = forest;
    f.brow = 0.6;
    f.mouth = i % 3 == 0 ? Mouth::Open : Mouth::Flat;
    f.mouthOpen = 0.4;
    f.lookX = std::sin(t * 2 * M_PI) * 0.7;
    drawSoldier(cr, f, 0.04 * std::sin(t * 2 * M_PI));
  });
  sheet.addAnimation("minion_soldier_triste", FACE_FRAMES, MINION_FRAME, [](cairo_t* cr, int i, double t) {
    FaceStyle f = ballSadFace(i, t);
    f.iris = forest;
    drawSoldier(cr, f, 0.02);
  });
}

}  // namespace assetgen::art
