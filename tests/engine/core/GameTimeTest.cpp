#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

// Notes the frame on which each timed rule of one duration comes due: a wait, a delayed call, the
// second call of a repeating one, a timed destroy (seen from outside) and a "more than" interval.
class Stopwatch : public Component {
 public:
  double seconds = 0;
  double startedAt = 0;
  std::uint64_t waitEnded = 0;
  std::uint64_t invoked = 0;
  std::uint64_t repeatedTwice = 0;
  std::uint64_t passed = 0;
  int repeats = 0;

  void begin(double duration) {
    seconds = duration;
    startedAt = Time::time();
    StartSequence(wait());
    Invoke(&Stopwatch::call, seconds);
    InvokeRepeating(&Stopwatch::repeat, seconds, seconds);
  }
  void Update() override {
    if (!passed && GameTime::after(Time::time() - startedAt, seconds)) passed = Time::frameCount();
  }

 private:
  Sequence wait() {
    co_await WaitForSeconds(seconds);
    waitEnded = Time::frameCount();
  }
  void call() { invoked = Time::frameCount(); }
  void repeat() {
    if (++repeats == 2) repeatedTwice = Time::frameCount();
  }
};
ZAPT_COMPONENT(Stopwatch);

struct Duration {
  double seconds;
  std::uint64_t dueOn;     // the first frame whose game time reaches the duration
  std::uint64_t twiceOn;   // ... twice the duration
  std::uint64_t passedOn;  // the first frame that is more than the duration in
};

struct Pace {
  const char* name;
  std::vector<double> frames;  // frame times, repeated
  std::vector<Duration> durations;
};

class GameTimeTest : public testing::EngineTest, public ::testing::WithParamInterface<Pace> {
 protected:
  // Each duration is timed from the start of the pattern.
  void restartPace() { frame_ = 0; }
  void tickAtPace(const std::vector<double>& frames) { engine().tick(frames[frame_++ % frames.size()]); }

 private:
  size_t frame_ = 0;
};

TEST_P(GameTimeTest, EveryTimedRuleEndsOnTheFrameThatReachesItsDuration) {
  const Pace& pace = GetParam();
  for (const Duration& d : pace.durations) {
    SCOPED_TRACE(std::to_string(d.seconds) + " s");
    GameObject& holder = make("Stopwatch");
    auto& watch = holder.AddComponent<Stopwatch>();
    GameObject& doomed = make("Doomed");
    Ref<GameObject> alive(&doomed);
    const std::uint64_t start = Time::frameCount();
    restartPace();
    watch.begin(d.seconds);
    Destroy(&doomed, d.seconds);
    std::uint64_t destroyedOn = 0;
    while (Time::frameCount() < start + d.passedOn + d.twiceOn + 2) {
      tickAtPace(pace.frames);
      if (!destroyedOn && !alive) destroyedOn = Time::frameCount() - start;
    }
    EXPECT_EQ(watch.waitEnded - start, d.dueOn);
    EXPECT_EQ(watch.invoked - start, d.dueOn);
    EXPECT_EQ(destroyedOn, d.dueOn);
    EXPECT_EQ(watch.repeatedTwice - start, d.twiceOn);
    EXPECT_EQ(watch.passed - start, d.passedOn);
    Destroy(&holder);
    tickAtPace(pace.frames);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paces, GameTimeTest,
    ::testing::Values(
        // Sums of 1/60 s never land exactly on 2 s, 0.1 s or 1.85 s; the rule puts them on their frame.
        Pace{"sixtieths",
             {1.0 / 60},
             {{2.0, 120, 240, 121},
              {0.1, 6, 12, 7},
              {1.85, 111, 222, 112},
              {0.3f, 18, 36, 19},
              {0.75f, 45, 90, 46},
              {0.5f, 30, 60, 31},
              {1.0 / 60, 1, 2, 2}}},
        // Frames of 10, 20 and 30 ms in turn: game time runs 0.01, 0.03, 0.06, 0.07, 0.09, 0.12, ...
        Pace{"uneven",
             {0.01, 0.02, 0.03},
             {{0.3, 15, 30, 16}, {0.03, 2, 3, 3}, {0.09, 5, 9, 6}, {0.05, 3, 6, 3}, {1.2, 60, 120, 61}}}),
    [](const ::testing::TestParamInfo<Pace>& p) { return std::string(p.param.name); });

TEST(GameTimeRule, TimesCloserThanAMicrosecondAreTheSameInstant) {
  const double sum = [] {
    double t = 0;
    for (int i = 0; i < 120; ++i) t += 1.0 / 60;
    return t;
  }();
  EXPECT_NE(sum, 2.0) << "the sum carries rounding, which is why the rule exists";
  EXPECT_TRUE(GameTime::same(sum, 2.0));
  EXPECT_TRUE(GameTime::reached(sum, 2.0));
  EXPECT_FALSE(GameTime::after(sum, 2.0));
  EXPECT_FALSE(GameTime::before(sum, 2.0));
  EXPECT_TRUE(GameTime::after(2.0 + 2e-6, 2.0));
  EXPECT_TRUE(GameTime::before(2.0 - 2e-6, 2.0));
  EXPECT_FALSE(GameTime::reached(2.0 - 2e-6, 2.0));
}

}  // namespace
}  // namespace zapt
