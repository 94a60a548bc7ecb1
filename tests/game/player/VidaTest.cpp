/*
 * Follows the lives through the text file that carries them from one level load to the next. Vida
 * reads the file when it starts and builds a row of hearts; QuitaVida and ResetVida write it back,
 * and the static heart list, counter and game-over flag show the state in between. Tests write the
 * file first, call startLevel to load it, and call it again to see what the next level would get.
 * A separate table checks the line parser without an engine.
 */
#include <fstream>
#include <optional>
#include <string>

#include "engine/services/LogCapture.hpp"
#include "engine/services/TextFile.hpp"
#include "game/player/Vida.hpp"
#include "game/player/lectura_teclado.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class VidaTest : public EngineTest {
 protected:
  static constexpr glm::vec3 ROW{-20, 12, 0};

  // Binary mode keeps line ends and control characters exactly as the test gives them on every
  // platform.
  void writeFile(const std::string& contents) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / Vida::LIVES_FILE, std::ios::binary) << contents;
  }
  static std::optional<std::string> fileLine() { return TextFile::ReadFirstLine(Vida::LIVES_FILE); }
  // Every hit of a triple-shot level loads the level again: a fresh scene, a fresh Vida start.
  size_t startLevel() {
    // The frame lets the old holder and hearts go before new ones start; otherwise Find could
    // return the previous level's Vida_0.
    for (GameObject* root : Scene::current()->roots()) Destroy(root);
    tick();
    GameObject& holder = make("Vidas");
    holder.transform().setPosition(ROW);
    holder.AddComponent<Vida>();
    tick();
    return Vida::vidas.size();
  }
  static glm::vec3 heartAt(const std::string& name) {
    GameObject* heart = GameObject::Find(name);
    // NaN compares unequal to everything, itself included, so a missing heart fails the position
    // check instead of dereferencing null.
    return heart ? heart->transform().position() : glm::vec3(NAN);
  }
};

TEST_F(VidaTest, TheLivesFileCountsDownFromTwoAndComesBackToThreeAfterTheLastHeart) {
  writeFile("2\n");
  ASSERT_EQ(startLevel(), 2u);
  EXPECT_EQ(heartAt("Vida_0"), glm::vec3(-20, 12, -3));
  // Hearts stand 2 units apart from the holder's x: -20 + 2 * 1 = -18, and 3 below its z.
  EXPECT_EQ(heartAt("Vida_1"), glm::vec3(-18, 12, -3));
  EXPECT_EQ(GameObject::Find("Vida_1")->transform().localScale(), glm::vec3(6, 6, 0));
  // The static handle points at the top heart, the one the next hit takes.
  EXPECT_EQ(Vida::vida.get(), GameObject::Find("Vida_1"));

  Vida::QuitaVida();
  EXPECT_TRUE(GameObject::Find("Vida_1")->destroying());
  EXPECT_FALSE(GameObject::Find("Vida_0")->destroying());
  EXPECT_EQ(fileLine(), "1");
  EXPECT_EQ(Vida::vidas_temp, 1);

  ASSERT_EQ(startLevel(), 1u);
  Vida::QuitaVida();
  EXPECT_EQ(fileLine(), "0");

  // A file holding 0 is a valid count and not damage: the level starts with no hearts, and the
  // game ends only at the next hit, which also writes the 3.
  ASSERT_EQ(startLevel(), 0u);
  EXPECT_FALSE(lectura_teclado::finDeJuego);
  Vida::QuitaVida();
  EXPECT_EQ(fileLine(), "3");
  EXPECT_TRUE(lectura_teclado::finDeJuego);

  EXPECT_EQ(startLevel(), 3u);
  EXPECT_EQ(heartAt("Vida_2"), glm::vec3(-16, 12, -3));
}

TEST_F(VidaTest, EachHitWritesTheLivesLeftAndLogsTheHeartsLeft) {
  writeFile("3\n");
  startLevel();
  // Capture begins after the level has started, so only the lines of the two hits are compared: 3
  // - 1 = 2, then 1.
  LogCapture log;
  Vida::QuitaVida();
  Vida::QuitaVida();
  EXPECT_EQ(fileLine(), "1");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"2", "1"}));
}

class DamagedLivesFile : public VidaTest, public ::testing::WithParamInterface<std::optional<std::string>> {};

// A file that is missing or holds no number of lives (a negative count is damage too) starts the
// level with three, and says so.
TEST_P(DamagedLivesFile, StartsWithThreeHearts) {
  // An empty optional stands for no file at all, which differs from the row that writes an empty
  // one.
  if (GetParam()) writeFile(*GetParam());
  LogCapture log;
  EXPECT_EQ(startLevel(), 3u);
  EXPECT_EQ(Vida::vidas_temp, 3);
  EXPECT_TRUE(log.contains(Vida::LIVES_FILE));
  Vida::QuitaVida();
  EXPECT_EQ(fileLine(), "2");
}

// The rows fail at different stages. Text such as "3x" or "2 3" does not parse, and 99999999999
// does not fit 32 bits; -1 and 1000000 are proper numbers but are refused as counts of hearts.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLivesFile,
    ::testing::Values(std::nullopt, std::optional<std::string>(""), std::optional<std::string>("\n"),
                      std::optional<std::string>("   \n"), std::optional<std::string>("tres\n"),
                      std::optional<std::string>("3x\n"), std::optional<std::string>("2 3\n"),
                      std::optional<std::string>("+-2\n"), std::optional<std::string>("99999999999\n"),
                      std::optional<std::string>("1000000\n"), std::optional<std::string>("-1\n"),
                      std::optional<std::string>("-2147483648\n")));

class LivesLine : public ::testing::TestWithParam<std::pair<const char*, std::optional<std::int32_t>>> {};

TEST_P(LivesLine, ParsesADecimalCountWithSpaceAroundAndASign) {
  const auto [line, expected] = GetParam();
  EXPECT_EQ(Vida::parseLives(line), expected) << '"' << line << '"';
}

// 2147483647 is the largest 32-bit signed value and still parses, while one more gives no value. A
// sign needs a digit right after it, so "+" and "- 1" give none. The parser keeps -1; refusing it
// is left to the level start.
INSTANTIATE_TEST_SUITE_P(
    Lines, LivesLine,
    ::testing::Values(
        std::pair{"3", std::optional<std::int32_t>(3)}, std::pair{" 2 ", std::optional<std::int32_t>(2)},
        std::pair{"\t7\r", std::optional<std::int32_t>(7)}, std::pair{"+2", std::optional<std::int32_t>(2)},
        std::pair{"-1", std::optional<std::int32_t>(-1)}, std::pair{"0", std::optional<std::int32_t>(0)},
        std::pair{"2147483647", std::optional<std::int32_t>(2147483647)},
        std::pair{"2147483648", std::optional<std::int32_t>()}, std::pair{"", std::optional<std::int32_t>()},
        std::pair{"+", std::optional<std::int32_t>()}, std::pair{"- 1", std::optional<std::int32_t>()},
        std::pair{"1.5", std::optional<std::int32_t>()}, std::pair{"0x10", std::optional<std::int32_t>()}));

TEST_F(VidaTest, AResetWithNoHeartLeftWritesThreeAndEndsTheKeyboardGame) {
  writeFile("0\n");
  startLevel();
  LogCapture log;
  Vida::ResetVida();
  EXPECT_EQ(fileLine(), "3");
  EXPECT_TRUE(lectura_teclado::finDeJuego);
  // The 0 is the number of hearts left at the reset; the second line goes with the refill.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"0", "cargando vidas"}));
}

// A restart begins with fresh lives even with hearts left, and the file never stays empty.
TEST_F(VidaTest, AResetWithHeartsLeftWritesThreeAndLeavesTheGameRunning) {
  writeFile("2\n");
  startLevel();
  Vida::ResetVida();
  EXPECT_EQ(fileLine(), "3");
  EXPECT_FALSE(lectura_teclado::finDeJuego);
  // The reset changed the file, and the next start turns it into three hearts in place of two.
  EXPECT_EQ(startLevel(), 3u);
}

}  // namespace
}  // namespace zapt::testing
