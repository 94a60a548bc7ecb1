// Stage 1 played start to end by the simple player, honestly: it acts only through the hero's
// controls. The stage is balanced for it to win most seeds; with this one it clears the balls, beats
// the bomb boss soon after he comes in and walks off to the victory.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/QuorlBinary.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

constexpr int kSeed = 19;
// The stage track lasts 106.14 s; the boss comes in its last 0.1 s (frame 6363).
constexpr int kBeforeTrackEnds = 6360;
constexpr int kAfterTrackEnds = 6400;
constexpr int kEnd = 7800;  // 130 s

std::vector<const Json*> tagged(const Json& frame, const std::string& tag) {
  std::vector<const Json*> found;
  for (const Json& o : frame["objects"]) {
    if (o["tag"] == tag && o["active"].get<bool>()) found.push_back(&o);
  }
  return found;
}

const Json& at(const Json& frame, const std::string& path) {
  for (const Json& o : frame["objects"]) {
    if (o["path"] == path) return o;
  }
  throw std::runtime_error("no object " + path);
}

TEST(StageOneTest, TheSimplePlayerBeatsTheBombBossAndTheProgressIsStored) {
  ScratchFolder scratch;
  const RunResult run =
      runQuorl("--headless --autoplay --scene Pantalla0 --seed " + std::to_string(kSeed) + " --frames " +
               std::to_string(kEnd) + " --data-dir " + (scratch / "data").string() + " --dump " +
               (scratch / "dump.json").string() + " --dump-at " + std::to_string(kBeforeTrackEnds) + "," +
               std::to_string(kAfterTrackEnds) + "," + std::to_string(kEnd));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ended on \"Pantalla0\": victory, "), std::string::npos) << run.output;
  std::ifstream in(scratch / "dump.json");
  const Json frames = Json::parse(in)["frames"];
  ASSERT_EQ(frames.size(), 3u);

  EXPECT_TRUE(tagged(frames[0], "Jefe").empty()) << "the boss waits for the track to end";
  ASSERT_EQ(tagged(frames[1], "Jefe").size(), 1u) << "the boss enters when the track ends";
  EXPECT_EQ((*tagged(frames[1], "Jefe")[0])["name"], "Boss bomba(Clone)");

  const Json& end = frames[2];
  EXPECT_TRUE(tagged(end, "Jefe").empty()) << "the boss is dead";
  EXPECT_TRUE(tagged(end, "Pelota").empty()) << "its death cleared the field";
  ASSERT_EQ(tagged(end, "Player").size(), 1u);
  EXPECT_GT((*tagged(end, "Player")[0])["position"][0].get<double>(), 18.0) << "the hero walked off";
  EXPECT_TRUE(at(end, "ResultBoard/Tabla/Victoria")["active"].get<bool>());
  EXPECT_FALSE(at(end, "ResultBoard/Tabla/Derrota")["active"].get<bool>());

  std::ifstream prefs(scratch / "data" / "prefs.json");
  ASSERT_TRUE(prefs) << "no preferences were written";
  EXPECT_EQ(Json::parse(prefs).value("Level", 0), 2);
}

}  // namespace
}  // namespace zapt::testing
