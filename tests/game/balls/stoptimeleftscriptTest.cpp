#include "engine/services/LogCapture.hpp"
#include "engine/ui/Image.hpp"
#include "game/balls/stoptimeleftscript.hpp"
#include "game/bosses/OneShots.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class stoptimeleftscriptTest : public GameTest {
 protected:
  stoptimeleftscriptTest() {
    GameObject& o = make("StopTimeLeft");
    image = &o.AddComponent<Image>();
    countdown = &o.AddComponent<stoptimeleftscript>();
  }

  Image* image;
  stoptimeleftscript* countdown;
};

TEST_F(stoptimeleftscriptTest, StartsEmptyWhateverTheImageShowed) {
  image->setFillAmount(1);
  tick();
  EXPECT_EQ(image->fillAmount(), 0);
}

TEST_F(stoptimeleftscriptTest, EmptiesFromFullInTenthsOfASecondAndStaysEmpty) {
  tick();
  LogCapture log;
  countdown->startTimer(3);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Start COROUTINE", "Comenzamos timer"}));
  EXPECT_EQ(image->fillAmount(), 1);
  float last = 1;
  int changes = 0;
  for (int frame = 1; frame <= 178; ++frame) {
    tick();
    const float now = image->fillAmount();
    ASSERT_LE(now, last) << "frame " << frame;
    // Never more than a tenth of a second (and one frame) behind the time left.
    ASSERT_NEAR(now, 1 - frame / 180.0f, 0.1f / 3 + 1 / 180.0f + 1e-5f) << "frame " << frame;
    if (now < last) ++changes;
    last = now;
  }
  // A step every tenth of a second, which at 60 frames a second is every 6 or 7 frames.
  EXPECT_GE(changes, 178 / 7);
  EXPECT_LE(changes, 178 / 6);
  tick(10);
  EXPECT_EQ(image->fillAmount(), 0);
  EXPECT_EQ(countdown->fillImage(), 0);
  tick(60);
  EXPECT_EQ(image->fillAmount(), 0);
}

// A three-second stop ticks as two seconds are left and as one is, and then lets the release speak.
TEST_F(stoptimeleftscriptTest, TheLastTwoSecondsTickOnceEach) {
  OneShots sounds;
  Listening on(engine(), sounds);
  tick();
  countdown->startTimer(3);
  tick(59);
  EXPECT_EQ(sounds.heard(stoptimeleftscript::TICK_SOUND), 0);
  tick(7);
  EXPECT_EQ(sounds.heard(stoptimeleftscript::TICK_SOUND), 1);
  tick(53);
  EXPECT_EQ(sounds.heard(stoptimeleftscript::TICK_SOUND), 1);
  tick(7);
  EXPECT_EQ(sounds.heard(stoptimeleftscript::TICK_SOUND), 2);
  tick(120);
  EXPECT_EQ(sounds.heard(stoptimeleftscript::TICK_SOUND), 2);
}

}  // namespace
}  // namespace zapt::testing
