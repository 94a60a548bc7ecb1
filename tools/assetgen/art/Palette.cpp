/*
 * Holds a fixed table of colours, one row per stage, and hands out a row by number. The row order
 * is the numbering, row 0 for the infinite mode and rows 1 to 5 for the stages, so moving a row
 * changes which stage gets its colours.
 */
#include "art/Palette.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace assetgen::art {

namespace {
using namespace palette;

// Each ball colour sits opposite its stage's dominant hue, so balls read at a glance on a phone.
const std::array<StageWorld, STAGE_COUNT + 1> WORLDS = {{
    {"Infinite", navy, violet.mix(coral, 0.35), plum.darker(0.2), plum.darker(0.5), violet, plum, coral,
     gold},
    {"pipe Valley", sky, sky.lighter(0.6), green, forest, teal, teal.darker(0.4), red, lime},
    {"Stinky palace", plum.darker(0.3), violet.mix(lime, 0.25), plum, plum.darker(0.45), violet,
     plum.darker(0.3), yellow, lime},
    {"battlefield", orange.mix(coral, 0.4), sand, tan.darker(0.15), brown, brown, umber, blue, red},
    {"oven factor", umber.darker(0.35), orange.darker(0.2), iron, iron.darker(0.4), slate, iron, teal,
     orange},
    {"Final core", night, navy.mix(plum, 0.5), navy, navy.darker(0.5), royal, navy, magenta, sky},
}};
}  // namespace

const StageWorld& stageWorld(int stage) {
  // Both ends are valid: with STAGE_COUNT at 5 the table has six rows, so 0 and 5 pass while -1
  // and 6 throw.
  if (stage < 0 || stage > STAGE_COUNT) throw std::out_of_range("no stage " + std::to_string(stage));
  return WORLDS[static_cast<std::size_t>(stage)];
}

}  // namespace assetgen::art
