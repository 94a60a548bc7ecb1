// Stage 3 played start to end by the simple player through the hero's controls alone: it clears the
// balls, shoots down the siege boss's waves, throws the catapult's rocks at him, keeps clear of his
// drop and of the fireballs, and walks off to the victory with stage 4 unlocked.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/QuorlBinary.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

constexpr int SEED = 1;
// The stage track lasts 119.17 s; the boss comes in its last 0.1 s (frame 7145).
constexpr int AFTER_TRACK_ENDS = 7200;
constexpr int END = 14000;

const Json* find(const Json& frame, const std::string& path) {
  for (const Json& o : frame["objects"]) {
    if (o["path"] == path) return &o;
  }
  return nullptr;
}

TEST(StageThreeTest, TheSimplePlayerBeatsTheSiegeBossWithRocksAndTheProgressIsStored) {
  ScratchFolder scratch;
  const RunResult run =
      runQuorl("--headless --autoplay --scene Pantalla2 --seed " + std::to_string(SEED) + " --frames " +
               std::to_string(END) + " --data-dir " + (scratch / "data").string() + " --dump " +
               (scratch / "dump.json").string() + " --dump-at " + std::to_string(AFTER_TRACK_ENDS) + "," +
               std::to_string(END));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(scratch / "dump.json");
  const Json frames = Json::parse(in)["frames"];
  ASSERT_EQ(frames.size(), 2u);

  const Json* boss = find(frames[0], "Boss asedio(Clone)");
  ASSERT_NE(boss, nullptr) << "the boss enters when the track ends";
  EXPECT_EQ((*boss)["tag"], "Jefe");

  const Json& end = frames[1];
  EXPECT_EQ(find(end, "Boss asedio(Clone)"), nullptr) << "the boss is beaten";
  const Json* corpse = find(end, "MuerteAsedio(Clone)");
  ASSERT_NE(corpse, nullptr) << "his corpse lies where it fell";
  const Json* victory = find(end, "ResultBoard/Tabla/Victoria");
  ASSERT_NE(victory, nullptr);
  EXPECT_TRUE((*victory)["active"].get<bool>());
  EXPECT_FALSE((*find(end, "ResultBoard/Tabla/Derrota"))["active"].get<bool>());

  std::ifstream prefs(scratch / "data" / "prefs.json");
  ASSERT_TRUE(prefs) << "no preferences were written";
  EXPECT_EQ(Json::parse(prefs).value("Level", 0), 4);
}

}  // namespace
}  // namespace zapt::testing
