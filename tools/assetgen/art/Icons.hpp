#pragma once
// The glyphs shared by pick-ups, the power-up indicator and the buttons, so a power-up looks the
// same falling from a ball, on the hero's indicator and in the tutorial.
#include <cairo.h>

#include "art/Color.hpp"

namespace assetgen::art {

enum class Icon {
  MachineGun,
  ShotGun,
  TripleGun,
  Helix,
  StopTime,
  Shield,
  Life,
  Harpoon,
  ExtraShot,
  Pause,
  Play,
  Sound,
  Mute,
  Home,
  Retry,
  Next,
  Settings,
  Back,
  Share,
  Quit,
  Credits,
  Tutorial,
  Infinite,
  Lock,
  Fire,
  ArrowLeft,
  ArrowRight,
  Star,
  Web,
  Friends,
  Chat,
  Photo
};

// Draws the glyph centred on the origin within a circle of radius r, filled with `fill` and
// outlined in ink.
void drawIcon(cairo_t* cr, Icon icon, double r, Color fill);
// The colour that marks each power-up everywhere it appears.
Color iconColor(Icon icon);

}  // namespace assetgen::art
