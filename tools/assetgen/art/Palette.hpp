#pragma once
// The one palette every sprite, background and video frame is painted from (content/ART.md shows
// it). Shapes are shaded by mixing an entry towards `highlight` or `ink`, never with new hues.
#include "art/Color.hpp"

namespace assetgen::art {

namespace palette {
inline constexpr Color ink = Color::hex(0x2b1d3a);        // every outline, pupils, brows
inline constexpr Color highlight = Color::hex(0xfff6e0);  // light side of every shape
inline constexpr Color white = Color::hex(0xffffff);
inline constexpr Color cream = Color::hex(0xf7e8c8);
inline constexpr Color red = Color::hex(0xe8453c);
inline constexpr Color coral = Color::hex(0xff7a59);
inline constexpr Color orange = Color::hex(0xff9a2e);
inline constexpr Color gold = Color::hex(0xffc93c);
inline constexpr Color yellow = Color::hex(0xffe66b);
inline constexpr Color lime = Color::hex(0xb4e04a);
inline constexpr Color green = Color::hex(0x4cbf5a);
inline constexpr Color forest = Color::hex(0x2e8a4c);
inline constexpr Color teal = Color::hex(0x2fb7a6);
inline constexpr Color sky = Color::hex(0x7fd6f5);
inline constexpr Color blue = Color::hex(0x3d8bea);
inline constexpr Color royal = Color::hex(0x2a4fa8);
inline constexpr Color navy = Color::hex(0x1e2a5a);
inline constexpr Color violet = Color::hex(0x8a5ad6);
inline constexpr Color plum = Color::hex(0x5a3596);
inline constexpr Color magenta = Color::hex(0xe04fb0);
inline constexpr Color pink = Color::hex(0xff9ecf);
inline constexpr Color brown = Color::hex(0x9a5b3a);
inline constexpr Color umber = Color::hex(0x5e3426);
inline constexpr Color tan = Color::hex(0xd9a66b);
inline constexpr Color sand = Color::hex(0xf0d39a);
inline constexpr Color steel = Color::hex(0xb8c2d6);
inline constexpr Color slate = Color::hex(0x8e94a8);
inline constexpr Color iron = Color::hex(0x555a70);
inline constexpr Color night = Color::hex(0x15101f);
}  // namespace palette

// The colour world of one stage: its sky, its ground, its props, the colour of its balls and the
// accent that ties the stage's boss, icon and loading picture to it.
struct StageWorld {
  const char* name;  // as the arcade menu shows it
  Color skyTop, skyBottom;
  Color ground, groundDark;
  Color prop, propDark;
  Color ball;
  Color accent;
};

inline constexpr int STAGE_COUNT = 5;
const StageWorld& stageWorld(int stage);  // 1..5; 0 is the infinite mode

}  // namespace assetgen::art
