/*
 * Records every callback of a component as "object.callback" text in one shared journal and
 * compares it with the expected frame order. Awake and OnEnable are logged as soon as a component
 * is added to an active object; the rest need tick, which advances 1/60 s. Within a frame the
 * order is fixed steps, Start, Update, then LateUpdate, with destruction last. Tests clear the
 * journal between phases so that each comparison covers just the calls since then.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Time.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

// Shared by all Recorders, so calls from different objects land in one sequence. The fixture's
// constructor empties it, or entries from an earlier test would leak into the next.
std::vector<std::string> journal;

class Recorder : public Component {
 public:
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void FixedUpdate() override { note("FixedUpdate"); }
  void Update() override {
    note("Update");
    if (spawnOnUpdate) {
      // Cleared before the spawn so that just one extra object is made, not one per frame.
      spawnOnUpdate = false;
      GameObject::Create("late").AddComponent<Recorder>();
    }
  }
  void LateUpdate() override { note("LateUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  bool spawnOnUpdate = false;

 private:
  void note(const char* what) { journal.push_back(gameObject().name() + "." + what); }
};
ZAPT_COMPONENT(Recorder);

class FrameOrderTest : public testing::EngineTest {
 protected:
  FrameOrderTest() { journal.clear(); }
};

TEST_F(FrameOrderTest, CallbacksFollowTheFrameOrder) {
  GameObject& o = make("r");
  o.AddComponent<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  journal.clear();
  tick();  // 1/60 s: no fixed step of 0.02 s yet
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  journal.clear();
  tick();  // 2/60 s holds one step
  EXPECT_EQ(journal, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  journal.clear();
  Destroy(&o);
  EXPECT_TRUE(o.destroying());
  // A destroyed object still runs this whole frame before OnDisable and OnDestroy. The frame ends
  // at 0.05 s and so passes the step due at 0.04 s, which gives the FixedUpdate.
  tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable",
                                               "r.OnDestroy"}));
}

TEST_F(FrameOrderTest, AnObjectMadeDuringUpdateStartsBeforeItsFirstUpdateOnTheNextFrame) {
  make("r").AddComponent<Recorder>().spawnOnUpdate = true;
  journal.clear();
  tick();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"r.Start", "r.Update", "late.Awake", "late.OnEnable", "r.LateUpdate"}));
  journal.clear();
  tick();
  // The fixed step runs before pending Starts, so late gets no FixedUpdate here: it has not
  // started yet.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.FixedUpdate", "late.Start", "r.Update", "late.Update",
                                               "r.LateUpdate", "late.LateUpdate"}));
}

TEST_F(FrameOrderTest, DisabledComponentsAndInactiveObjectsSitOut) {
  GameObject& o = make("r");
  Recorder& r = o.AddComponent<Recorder>();
  r.setEnabled(false);
  tick();
  o.SetActive(false);
  // Enabling a component on an inactive object logs nothing. OnEnable waits until both the
  // component and its object are active.
  r.setEnabled(true);
  tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  journal.clear();
  o.SetActive(true);
  tick();
  // This third frame reaches 0.05 s and holds a fixed step, but Start had not run when it came, so
  // no FixedUpdate is logged.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(FrameOrderTest, AnObjectCreatedInactiveWakesOnItsFirstActivation) {
  GameObject& parent = make("parent");
  parent.SetActive(false);
  GameObject& child = make("r");
  child.transform().SetParent(&parent.transform());
  child.AddComponent<Recorder>();
  EXPECT_TRUE(journal.empty());
  // Activating the parent wakes the child's component within this call, without a tick.
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(FrameOrderTest, TimeScaleZeroStopsFixedStepsButNotUpdates) {
  make("r").AddComponent<Recorder>();
  // Gets Start out of the way and lets fixed steps run before time is frozen.
  tick(3);
  journal.clear();
  Time::setTimeScale(0);
  const double frozen = Time::time();
  tick(6);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 6);
  EXPECT_DOUBLE_EQ(Time::time(), frozen);
  EXPECT_DOUBLE_EQ(Time::deltaTime(), 0);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-12);
}

TEST_F(FrameOrderTest, FixedStepsKeepPaceWithGameTime) {
  make("r").AddComponent<Recorder>();
  tick(60);  // one second holds fifty steps of 0.02 s
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 50);
}

}  // namespace
}  // namespace zapt
