/*
 * Checks sequences, which are coroutines that a component starts and the engine resumes frame by
 * frame, and the delayed calls made with Invoke. Stepper writes down a line at each point it
 * reaches, and the tests compare those lines after a number of ticks, each about 1/60 s of game
 * time. Both kinds of work belong to the component that started them and end with it.
 */
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Time.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

class Stepper : public Component {
 public:
  std::vector<std::string> steps;
  bool gate = false;

  // The first line is written while StartSequence runs. The second carries the frame number, to
  // show when the wait ended.
  Sequence waits(double seconds) {
    steps.push_back("begin");
    co_await WaitForSeconds(seconds);
    steps.push_back("after " + std::to_string(Time::frameCount()));
  }
  Sequence inner() {
    steps.push_back("inner");
    co_await NextFrame();
    steps.push_back("inner done");
  }
  Sequence outer() {
    // The inner sequence starts at once, and this one goes on in the same frame in which the inner
    // one ends.
    co_await inner();
    steps.push_back("outer done");
    // The condition is asked again as frames pass, so a test opens the gate just by setting the
    // field.
    co_await WaitUntil([this] { return gate; });
    steps.push_back("gate");
    co_await EndOfFrame();
    steps.push_back("end of frame");
  }
  // It does not end by itself, so the count of running sequences falls to zero only if the engine
  // stops it.
  Sequence forever() {
    for (;;) {
      steps.push_back("tick");
      co_await NextFrame();
    }
  }
  void ping() { steps.push_back("ping " + std::to_string(Time::frameCount())); }
  void pong() {
    steps.push_back("pong");
    ++pongs;
  }
  // Static so that it can still be read after the component is destroyed. It outlives a test as
  // well, so the fixture sets it back to zero.
  inline static int pongs = 0;
};
ZAPT_COMPONENT(Stepper);

class SequenceTest : public testing::EngineTest {
 protected:
  SequenceTest() { Stepper::pongs = 0; }
  Stepper& stepper = make().AddComponent<Stepper>();
};

TEST_F(SequenceTest, StartRunsToTheFirstWaitAndAWaitOfZeroResumesOnALaterFrame) {
  stepper.StartSequence(stepper.waits(0));
  EXPECT_EQ(stepper.steps, (std::vector<std::string>{"begin"}));
  tick();
  EXPECT_EQ(stepper.steps, (std::vector<std::string>{"begin", "after 1"}));
}

TEST_F(SequenceTest, WaitsInGameTimeStandStillWhileTheTimeScaleIsZero) {
  stepper.StartSequence(stepper.waits(0.5));
  Time::setTimeScale(0);
  tick(120);
  EXPECT_EQ(stepper.steps.size(), 1u);
  Time::setTimeScale(1);
  // Half a second is about 30 frames. 29 are too few and 31 enough, which leaves the exact frame
  // open to rounding.
  tick(29);
  EXPECT_EQ(stepper.steps.size(), 1u);
  tick(2);
  EXPECT_EQ(stepper.steps.size(), 2u);
}

TEST_F(SequenceTest, NestedSequencesConditionsAndTheEndOfTheFrame) {
  stepper.StartSequence(stepper.outer());
  EXPECT_EQ(stepper.steps, (std::vector<std::string>{"inner"}));
  tick();
  EXPECT_EQ(stepper.steps, (std::vector<std::string>{"inner", "inner done", "outer done"}));
  tick(3);
  EXPECT_EQ(stepper.steps.size(), 3u);
  stepper.gate = true;
  // The gate and the end of the frame are both passed within this one tick.
  tick();
  EXPECT_EQ(stepper.steps,
            (std::vector<std::string>{"inner", "inner done", "outer done", "gate", "end of frame"}));
  EXPECT_EQ(engine().sequences().count(), 0u);
}

TEST_F(SequenceTest, DeactivatingStopsForGoodButDisablingDoesNot) {
  stepper.StartSequence(stepper.forever());
  stepper.setEnabled(false);
  tick(2);
  // One line from the start and one from each of the two ticks, though the component is disabled.
  EXPECT_EQ(stepper.steps.size(), 3u);
  stepper.gameObject().SetActive(false);
  stepper.gameObject().SetActive(true);
  tick(2);
  EXPECT_EQ(stepper.steps.size(), 3u);
  EXPECT_EQ(engine().sequences().count(), 0u);
}

TEST_F(SequenceTest, DestroyingTheObjectStopsItsSequences) {
  stepper.StartSequence(stepper.forever());
  Destroy(&stepper.gameObject());
  tick(3);
  EXPECT_EQ(engine().sequences().count(), 0u);
}

TEST_F(SequenceTest, InvokeRepeatingRunsOnScheduleUntilCancelled) {
  stepper.InvokeRepeating(&Stepper::ping, 0.11, 0.25);
  stepper.Invoke(&Stepper::pong, 0.21);
  tick(40);  // 0.666 s: pings due at 0.11, 0.36, 0.61 run on the first frames past them
  // The numbers are frames: 7 / 60 = 0.117 is the first past 0.11, 22 / 60 = 0.367 the first past
  // 0.36, and 37 / 60 = 0.617 the first past 0.61. "pong" falls due at 0.21, between the first two
  // pings.
  EXPECT_EQ(stepper.steps, (std::vector<std::string>{"ping 7", "pong", "ping 22", "ping 37"}));
  EXPECT_TRUE(stepper.IsInvoking(&Stepper::ping));
  stepper.CancelInvoke(&Stepper::ping);
  EXPECT_FALSE(stepper.IsInvoking(&Stepper::ping));
  tick(60);
  EXPECT_EQ(stepper.steps.size(), 4u);
}

TEST_F(SequenceTest, DelayedCallsDieWithTheirComponent) {
  stepper.Invoke(&Stepper::pong, 0.1);
  // Destroys the component alone; its object lives on.
  Destroy(&stepper);
  tick(20);
  EXPECT_EQ(Stepper::pongs, 0);
}

}  // namespace
}  // namespace zapt
