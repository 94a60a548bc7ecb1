// The sprite sheets the build generated, read the way the game reads them: every frame is a sprite
// addressed by its name alone, and sequences list frames by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace assetgen {
namespace {

// ZAPT_BUILD_CONTENT is a macro the build has to define as the content folder, so these tests need
// the generated assets in place before they run.
const std::filesystem::path SPRITES = std::filesystem::path(ZAPT_BUILD_CONTENT) / "resources" / "sprites";

// One parsed description. The file path is kept beside the JSON so that failure messages can say
// which sheet is wrong.
struct Sheet {
  std::filesystem::path file;
  nlohmann::json json;
};

// Zero by zero stands for a file that could not be read as a PNG.
struct PngSize {
  std::uint32_t width = 0, height = 0;
};

// A PNG's size from its header: the 8-byte signature, then the IHDR chunk with width and height.
PngSize readPngSize(const std::filesystem::path& path) {
  // 24 bytes are just enough: 8 of signature, 4 of chunk length, 4 of chunk type, then 4 each for
  // width and height. A missing or shorter file leaves the stream failed, which the check below
  // turns into a zero size.
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!in || !std::equal(SIGNATURE, SIGNATURE + 8, header) ||
      std::string(header + 12, header + 16) != "IHDR") {
    return {};
  }
  // PNG stores numbers with the high byte first, so 00 00 08 00 reads as 2048. Each byte is
  // widened to 32 unsigned bits before the shift, since a byte of 0x80 or more shifted by 24 would
  // not fit a signed int.
  const auto word = [&](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
           std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
  };
  return {word(16), word(20)};
}

// Reads and parses the folder on the first call and hands the same list to every later caller. A
// missing folder or malformed JSON throws, which fails the test that asked. Directory order is
// unspecified, so callers must not count on the order of the sheets.
const std::vector<Sheet>& sheets() {
  static const std::vector<Sheet> all = [] {
    std::vector<Sheet> found;
    for (const auto& entry : std::filesystem::directory_iterator(SPRITES)) {
      // The page images lie in the same folder; only the descriptions are wanted.
      if (!entry.path().string().ends_with(".sheet.json")) continue;
      std::ifstream in(entry.path());
      found.push_back({entry.path(), nlohmann::json::parse(in)});
    }
    return found;
  }();
  return all;
}

// Every sprite name, with the sheet it is on.
std::map<std::string, std::string> spriteIndex() {
  // A name found on two sheets keeps the sheet read last, so this map cannot reveal duplicates;
  // the uniqueness test builds its own.
  std::map<std::string, std::string> index;
  for (const Sheet& sheet : sheets()) {
    for (const auto& [name, sprite] : sheet.json.at("sprites").items())
      index[name] = sheet.file.filename().string();
  }
  return index;
}

// Returns a copy of the frame names from the first sheet that has the sequence, or an empty list
// if no sheet does. Callers check the size, so a missing sequence fails there and does not throw.
std::vector<std::string> sequence(const std::string& name) {
  for (const Sheet& sheet : sheets()) {
    const auto& sequences = sheet.json.at("sequences");
    if (sequences.contains(name)) return sequences.at(name).get<std::vector<std::string>>();
  }
  return {};
}

TEST(SpriteSheets, EveryRectLiesInsideItsImageAndEveryPivotInsideItsRect) {
  ASSERT_FALSE(sheets().empty()) << "no sheets in " << SPRITES;
  for (const Sheet& sheet : sheets()) {
    const auto image = SPRITES / sheet.json.at("image").get<std::string>();
    const PngSize size = readPngSize(image);
    // A missing image shows up here as width zero. The assertion ends the test, since the bounds
    // below would mean nothing without a size.
    ASSERT_GT(size.width, 0u) << image << " is missing or not a PNG";
    EXPECT_GT(sheet.json.at("pixelsPerUnit").get<double>(), 0) << sheet.file;
    for (const auto& [name, sprite] : sheet.json.at("sprites").items()) {
      const auto r = sprite.at("rect").get<std::vector<int>>();
      // The rect is x, y, width and height; all four must exist before they are indexed below.
      ASSERT_EQ(r.size(), 4u) << name;
      EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0) << name;
      // Touching the edge is allowed: x 1948 with width 100 just fits an image 2048 wide.
      EXPECT_LE(static_cast<std::uint32_t>(r[0] + r[2]), size.width) << name << " overruns " << image;
      EXPECT_LE(static_cast<std::uint32_t>(r[1] + r[3]), size.height) << name << " overruns " << image;
      const auto pivot = sprite.at("pivot").get<std::vector<double>>();
      // The pivot is a fraction of the frame, not pixels, and may sit right on an edge at 0 or 1.
      EXPECT_TRUE(pivot[0] >= 0 && pivot[0] <= 1 && pivot[1] >= 0 && pivot[1] <= 1) << name;
    }
  }
}

TEST(SpriteSheets, SpriteNamesAreUniqueAcrossSheets) {
  std::map<std::string, std::string> seen;
  for (const Sheet& sheet : sheets()) {
    for (const auto& [name, sprite] : sheet.json.at("sprites").items()) {
      // emplace leaves an existing entry alone, so on a duplicate the iterator still points to the
      // earlier sheet and the message can name both.
      const auto [it, fresh] = seen.emplace(name, sheet.file.filename().string());
      EXPECT_TRUE(fresh) << name << " is on both " << it->second << " and " << sheet.file.filename();
    }
  }
}

TEST(SpriteSheets, EverySequenceNamesFramesOfItsOwnSheet) {
  for (const Sheet& sheet : sheets()) {
    // Frames are looked up only among this sheet's sprites; a frame that exists on another sheet
    // still fails.
    const auto& sprites = sheet.json.at("sprites");
    for (const auto& [name, frames] : sheet.json.at("sequences").items()) {
      EXPECT_FALSE(frames.empty()) << name;
      for (const auto& frame : frames) {
        EXPECT_TRUE(sprites.contains(frame.get<std::string>()))
            << name << " names " << frame << ", not on " << sheet.file;
      }
    }
  }
}

// The core boss's fight is keyed on these frames; each must sit at its place in its sequence.
TEST(SpriteSheets, CoreBossFramesTheFightKeysOnAreWhereItExpects) {
  // Each entry says that the frame at this index must carry the same number in its name. Index 19
  // of the first sequence must be "Animaciones_Boss_Central0348_5x5_19", so a dropped or reordered
  // frame before it shows up as a mismatch.
  const struct {
    const char* sequence;
    int index;
  } keyed[] = {{"Animaciones_Boss_Central0348_5x5", 19},
               {"Boss_Central_Skill_animacion_00116_5x61", 0},
               {"Boss_Central_Skill_animacion_00116_5x61", 22},
               {"Boss_Central_Muerte00074_4x5", 17}};
  for (const auto& k : keyed) {
    const auto frames = sequence(k.sequence);
    // Guards the indexing below, and also catches a missing sequence, whose empty list fails even
    // for index 0.
    ASSERT_GT(frames.size(), static_cast<std::size_t>(k.index)) << k.sequence;
    EXPECT_EQ(frames[static_cast<std::size_t>(k.index)],
              std::string(k.sequence) + "_" + std::to_string(k.index));
  }
  // The ray must stay on for a while after it starts, and the hurt animation must run on past the glide.
  EXPECT_GT(sequence("Boss_Central_Skill_animacion_00116_5x61").size(), 23u);
  // More than 20 frames means that at least one follows the keyed frame 19, just as more than 23
  // leaves one after frame 22.
  EXPECT_GT(sequence("Animaciones_Boss_Central0348_5x5").size(), 20u);
}

TEST(SpriteSheets, SpritesTheGameLoadsByNameExist) {
  const std::vector<std::string> loaded = {
      "pause",      "play",          "rapid",         "shotgun",       "triple",        "helix",
      "sound",      "mute",          "IconLvl1",      "IconLvl2",      "IconLvl3",      "IconLvl4",
      "IconLvl5",   "IconLvl2Block", "IconLvl3Block", "IconLvl4Block", "IconLvl5Block", "LoadLevel1",
      "LoadLevel2", "LoadLevel3",    "LoadLevel4",    "LoadLevel5",    "LoadInfinite",  "VelmoroGames",
      "tutoshoot",  "tutoHub"};
  // Built once, as each call walks through all the sheets again. Which sheet holds a sprite does
  // not matter here, only that its name exists.
  const auto index = spriteIndex();
  for (const std::string& name : loaded) EXPECT_TRUE(index.contains(name)) << name;
  // A locked stage 1 would be unreachable, so there is no such icon to show.
  EXPECT_FALSE(index.contains("IconLvl1Block"));
}

TEST(SpriteSheets, EachCharacterHasTheAnimationsItsControllerPlays) {
  std::vector<std::string> wanted = {
      "quorl_idle",          "quorl_walk_right",      "quorl_walk_left",  "quorl_shoot",
      "quorl_hit",           "quorl_death",           "quorl_victory",    "HelixJ_open",
      "HelixJIddle",         "heart_perder",          "minion_bomb_idle", "minion_bomb_triste",
      "minion_soldier_idle", "minion_soldier_triste", "catapult_cargar",  "catapult_cargada",
      "catapult_lanza"};
  // Adds ball1_idle and ball1_triste up to ball5_idle and ball5_triste, ten names on top of the
  // fixed list.
  for (int stage = 1; stage <= 5; ++stage) {
    wanted.push_back("ball" + std::to_string(stage) + "_idle");
    wanted.push_back("ball" + std::to_string(stage) + "_triste");
  }
  // An empty result covers both a sequence that is not there and one listed without frames.
  for (const std::string& name : wanted) EXPECT_FALSE(sequence(name).empty()) << name;
}

}  // namespace
}  // namespace assetgen
