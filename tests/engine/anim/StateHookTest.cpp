/*
 * Checks when an Animator calls the hooks of its states, and what happens when a hook destroys
 * itself. Both hook types write into one static list, which the fixture's constructor and
 * takeCalls empty, so a test sees just the calls since its last look. The controller "anim/hooks"
 * supplies the states, and the tests switch between them with the trigger "next" and a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/StateHook.hpp"
#include "engine/anim/StateHookRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "support/EngineTest.hpp"

namespace zapt {

// Writes each call it gets, with its label, into one list the tests read.
class RecordingHook : public StateHook {
 public:
  // Static, so lines from different hook instances land in one list in call order. It outlives a
  // test and has to be cleared between them.
  inline static std::vector<std::string> calls;
  std::string label;

  void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { record("enter", state); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override { record("update", state); }
  void OnStateExit(Animator&, const AnimatorStateInfo& state) override { record("exit", state); }

 private:
  void record(const char* call, const AnimatorStateInfo& state) {
    calls.push_back(label + " " + call + " " + state.name);
  }
};
ZAPT_STATE_HOOK(RecordingHook, FIELD(label));

// Removes itself on its first update; the animated object carries on.
class LeavesAfterOneUpdate : public StateHook {
 public:
  void OnStateUpdate(Animator&, const AnimatorStateInfo&) override {
    RecordingHook::calls.push_back("leaving");
    Destroy(this);
  }
};
ZAPT_STATE_HOOK(LeavesAfterOneUpdate);

namespace {

class StateHookTest : public testing::EngineTest {
 protected:
  StateHookTest() { RecordingHook::calls.clear(); }
  Animator& animated() {
    Animator& animator = make("Hooked").AddComponent<Animator>();
    animator.setController(Resources::Load<AnimatorController>("anim/hooks"));
    return animator;
  }
  std::vector<std::string> takeCalls() { return std::exchange(RecordingHook::calls, {}); }
};

TEST_F(StateHookTest, EnterThenUpdatesThenExitInTheOrderOfTheFile) {
  Animator& animator = animated();
  tick();
  // The frame that enters a state brings no update; updates begin with the next frame.
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a enter first", "b enter first"}));
  tick(2);
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a update first", "b update first", "a update first",
                                                   "b update first"}));
  animator.SetTrigger("next");
  tick();
  // The switching frame calls the old state's exits before the new state's enter, and updates
  // neither.
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a exit first", "b exit first", "c enter second"}));
}

TEST_F(StateHookTest, AHookThatDestroysItselfIsCalledNoMoreButTheObjectStays) {
  Animator& animator = animated();
  tick();
  takeCalls();
  animator.SetTrigger("next");
  tick(3);
  // Three frames: the switch, then two updates. "leaving" is written in the first update and is
  // missing from the second.
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"a exit first", "b exit first", "c enter second",
                                                   "leaving", "c update second", "c update second"}));
  // Leaving and coming back: the destroyed instance stays gone until a rebind.
  animator.SetTrigger("next");
  tick();
  animator.SetTrigger("next");
  // One frame to enter "second" again and one to update it, so a returning hook would have had its
  // chance before the frame checked below.
  tick(2);
  takeCalls();
  tick();
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"c update second"}));
  // After the rebind the hook is back, and it leaves again after one update.
  animator.Rebind();
  animator.SetTrigger("next");
  tick();
  takeCalls();
  tick();
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"leaving", "c update second"}));
  EXPECT_FALSE(animator.gameObject().destroying());
}

}  // namespace
}  // namespace zapt
