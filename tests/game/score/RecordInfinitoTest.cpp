/*
 * Checks how the infinite mode times a run and keeps its best score. The fixture ties a referee
 * and two hidden labels to the record component; playAndLose() lets time pass, sets the points and
 * reports the defeat, and the next frame brings the result to the labels. Stored values are read
 * both through Prefs and from the data folder.
 */
#include "engine/core/Time.hpp"
#include "engine/services/DataFolder.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/services/PrefsStore.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/score/Puntuacion.hpp"
#include "game/score/RecordInfinito.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// The referee and the board's two hidden labels, as the infinite mode holds them.
class RecordInfinitoTest : public GameTest {
 protected:
  RecordInfinitoTest() {
    referee = &make(GameLogic::OBJECT_NAME).AddComponent<GameLogic>();
    timeLabel = &label("Tiempo");
    bestLabel = &label("Record");
    record = &make("Record").AddComponent<RecordInfinito>();
    record->tiempoTexto = timeLabel.get();
    record->recordTexto = bestLabel.get();
    // This first frame runs before any test body, so the components have started by the time a
    // test plays.
    tick();
  }
  Text& label(const std::string& name) {
    GameObject& o = make(name);
    Text& text = o.AddComponent<Text>();
    o.SetActive(false);
    return text;
  }
  // Plays `seconds` with `points` made, then loses.
  void playAndLose(double seconds, int points) {
    tick(static_cast<int>(seconds * 60));
    Puntuacion::pntos = points;
    referee->quorlLoses();
    tick();
  }
  // Opens a store of its own on the folder, so it sees what was really written and not what Prefs
  // holds in memory; -1 stands for a missing key.
  static int storedOnDisk(const std::filesystem::path& dir) {
    return PrefsStore(DataFolder(dir)).getInt(RecordInfinito::RECORD_KEY, -1);
  }

  Ref<GameLogic> referee;
  Ref<Text> timeLabel, bestLabel;
  Ref<RecordInfinito> record;
};

TEST_F(RecordInfinitoTest, CountsTheTimeHeldOutUntilTheDefeatAndNotWhilePaused) {
  tick(60 * 30);
  Time::setTimeScale(0);
  tick(600);
  Time::setTimeScale(1);
  EXPECT_FALSE(timeLabel->gameObject().activeSelf()) << "nothing shows while the hero plays";
  playAndLose(35, 0);
  tick(120);
  // 30 s and 35 s of play make 65, plus one frame; the 600 paused frames and the 120 after the
  // defeat add nothing. The tolerance is well below a frame's 0.0167 s.
  EXPECT_NEAR(record->survived(), 65 + 1.0 / 60, 1e-3);
  EXPECT_TRUE(timeLabel->gameObject().activeSelf());
  EXPECT_EQ(timeLabel->text, "TIME 1:05");
}

TEST_F(RecordInfinitoTest, TheBestScoreIsKeptUnderItsOwnKeyAndOnlyRaised) {
  Prefs::SetInt(RecordInfinito::RECORD_KEY, 500);
  // A neighbouring key, there to show that saving a record leaves other progress alone.
  Prefs::SetInt("Level", 3);
  playAndLose(2, 120);
  EXPECT_EQ(bestLabel->text, "BEST 500");
  EXPECT_EQ(Prefs::GetInt(RecordInfinito::RECORD_KEY), 500);
  Puntuacion::pntos = 730;  // a shot still on its way after the defeat
  tick();
  EXPECT_EQ(bestLabel->text, "BEST 730");
  EXPECT_EQ(storedOnDisk(dataDir()), 730) << "kept for the next start";
  EXPECT_EQ(Prefs::GetInt("Level"), 3);
}

TEST_F(RecordInfinitoTest, ErasingTheProgressClearsTheBestScore) {
  Prefs::SetInt(RecordInfinito::RECORD_KEY, 900);
  Prefs::DeleteAll();
  EXPECT_EQ(storedOnDisk(dataDir()), -1);
  // With the 900 erased, even 40 points are a new best.
  playAndLose(1, 40);
  EXPECT_EQ(bestLabel->text, "BEST 40");
}

TEST_F(RecordInfinitoTest, TheClockShowsMinutesAndTwoDigitSeconds) {
  // Seconds are cut and not rounded, so 9.99 gives 0:09, and minutes run on past the hour: 3725 =
  // 62 * 60 + 5.
  const std::pair<float, const char*> cases[] = {{0, "0:00"},     {9.99f, "0:09"}, {60, "1:00"},
                                                 {65.4f, "1:05"}, {600, "10:00"},  {3725, "62:05"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(RecordInfinito::clockText(seconds), text) << seconds;
}

}  // namespace
}  // namespace zapt::testing
