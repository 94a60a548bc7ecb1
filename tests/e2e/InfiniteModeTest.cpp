// The infinite mode played by the simple player until it loses, acting only through the hero's
// controls: the spawner never stops, so sooner or later the balls win. The defeat board then shows
// the points, the time held out and the best score, which the preferences keep.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/QuorlBinary.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

constexpr int SEED = 7;
// Long enough for this seed's run to end and its board to show.
constexpr int FRAMES = 60 * 185;

const Json& at(const Json& frame, const std::string& path) {
  for (const Json& o : frame["objects"]) {
    if (o["path"] == path) return o;
  }
  throw std::runtime_error("no object " + path);
}

const Json& fieldsOf(const Json& object, const std::string& type) {
  for (const Json& c : object["components"]) {
    if (c["type"] == type) return c["fields"];
  }
  throw std::runtime_error("no component " + type + " on " + object["path"].get<std::string>());
}

std::string textOf(const Json& frame, const std::string& path) {
  return fieldsOf(at(frame, path), "Text")["text"].get<std::string>();
}

TEST(InfiniteModeTest, TheSimplePlayerHoldsOutUntilTheBallsWinAndTheBoardKeepsTheRecord) {
  ScratchFolder scratch;
  const RunResult run = runQuorl("--headless --autoplay --scene infinita --seed " + std::to_string(SEED) +
                                 " --frames " + std::to_string(FRAMES) + " --data-dir " +
                                 (scratch / "data").string() + " --dump " + (scratch / "dump.json").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(scratch / "dump.json");
  const Json end = Json::parse(in)["frames"].at(0);

  EXPECT_TRUE(at(end, "ResultBoard")["active"].get<bool>()) << "the board is up";
  EXPECT_TRUE(at(end, "ResultBoard/Tabla/Derrota")["active"].get<bool>());
  EXPECT_FALSE(at(end, "ResultBoard/Tabla/Siguiente")["active"].get<bool>());
  EXPECT_TRUE(fieldsOf(at(end, "StartEnd"), "GameLogic")["isGameOver"].get<bool>());

  const int points = std::stoi(textOf(end, "ResultBoard/Tabla/PuntosFinales"));
  EXPECT_GT(points, 0) << "the minions' hits scored";
  const double survived = fieldsOf(at(end, "Record"), "RecordInfinito")["tiempo"].get<double>();
  EXPECT_GT(survived, 20) << "the player held out a while";
  EXPECT_LT(survived, FRAMES / 60.0 - 4) << "and lost in time for the board to show";
  const int seconds = static_cast<int>(survived);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%d:%02d", seconds / 60, seconds % 60);
  EXPECT_EQ(textOf(end, "ResultBoard/Tabla/PuntosFinales/Tiempo"), std::string("TIME ") + clock);
  EXPECT_EQ(textOf(end, "ResultBoard/Tabla/PuntosFinales/Record"), "BEST " + std::to_string(points));

  std::ifstream prefs(scratch / "data" / "prefs.json");
  ASSERT_TRUE(prefs) << "no preferences were written";
  EXPECT_EQ(Json::parse(prefs).value("InfiniteBest", -1), points);
}

}  // namespace
}  // namespace zapt::testing
