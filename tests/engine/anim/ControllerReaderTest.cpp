/*
 * Turns JSON text into an AnimatorController and checks both the result and the complaints that
 * bad text draws. Both fixture helpers use ControllerReader under the made-up name
 * test.controller.json: read returns the controller, and errorOf calls read and hands back the
 * message of a thrown ContentError. The first tests look into parameters, states and transitions,
 * while the fault test searches messages for fragments. The last test goes through Resources and
 * checks that a failed lookup gives null.
 */
#include <gtest/gtest.h>

#include "engine/anim/ControllerReader.hpp"
#include "engine/anim/StateHookRegistry.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/content/Resources.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

// The fixture's sprite sheet has the sequence "blink": "block", then "dot".
class ControllerReaderTest : public testing::EngineTest {
 protected:
  // The text must be well-formed JSON, because it is parsed before the reader gets it. The faults
  // tested here are therefore about content, not syntax.
  std::unique_ptr<AnimatorController> read(const std::string& text) {
    return ControllerReader(Resources::current(), "test.controller.json").read(Json::parse(text));
  }
  // Text that reads without a fault gives "no error". No expected fragment occurs in that, so a
  // case that is wrongly accepted fails its search.
  std::string errorOf(const std::string& text) {
    try {
      read(text);
    } catch (const ContentError& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(ControllerReaderTest, ReadsParametersStatesAndTransitions) {
  const auto controller = read(R"({
    "parameters": [{"name": "idle", "type": "bool", "default": true}, {"name": "hit", "type": "trigger"}],
    "defaultState": "b",
    "states": [{"name": "a", "frames": ["x", "y"], "frameRate": 8, "speed": 2, "loop": false},
               {"name": "b", "sequence": "blink"}],
    "transitions": [{"from": "Any State", "to": "a", "conditions": [{"parameter": "hit"}]},
                    {"from": "a", "to": "b", "exitTime": 0.75, "conditions": [{"parameter": "idle", "is": false}]}]
  })");
  // ASSERT rather than EXPECT, because the lines below index into the list and must not run if it
  // is too short.
  ASSERT_EQ(controller->parameters.size(), 2u);
  EXPECT_TRUE(controller->parameters[0].defaultValue);
  EXPECT_EQ(controller->parameters[1].type, AnimatorController::ParameterType::Trigger);
  // The name "b" is stored as an index into states, where it comes second.
  EXPECT_EQ(controller->defaultState, 1);
  // Two frames at 8 a second take 0.25 s, and speed 2 halves that to 0.125 s.
  EXPECT_DOUBLE_EQ(controller->states[0].length(), 2 / 8.0 / 2);
  EXPECT_FALSE(controller->states[0].loop);
  // A sequence is expanded into its sprite names at reading time, so the state holds plain frames
  // either way.
  EXPECT_EQ(controller->states[1].frames, (std::vector<std::string>{"block", "dot"}));
  // State b gives neither frameRate nor speed, and its two frames last 2/12 s: the defaults work
  // out at 12 frames a second.
  EXPECT_DOUBLE_EQ(controller->states[1].length(), 2 / 12.0);
  ASSERT_EQ(controller->transitions.size(), 2u);
  // "Any State" is a reserved name that becomes a marker instead of a state index.
  EXPECT_EQ(controller->transitions[0].from, AnimatorController::ANY_STATE);
  EXPECT_EQ(controller->transitions[1].exitTime, 0.75);
  // This false comes from "is"; the parameter idle itself defaults to true, so a mix-up of the two
  // would show.
  EXPECT_FALSE(controller->transitions[1].conditions[0].value);
}

TEST_F(ControllerReaderTest, AStateWithoutFramesLastsASecondAtItsSpeed) {
  const auto controller = read(R"({"states": [{"name": "empty", "speed": 4}]})");
  // With no "defaultState" the first state is taken.
  EXPECT_EQ(controller->defaultState, 0);
  // One second divided by speed 4.
  EXPECT_DOUBLE_EQ(controller->states[0].length(), 0.25);
  // With no frames there is nothing to pick, so the answer is an empty name.
  EXPECT_EQ(controller->states[0].frameAt(0.5), "");
}

TEST_F(ControllerReaderTest, FaultsNameTheFileThePlaceAndTheProblem) {
  struct Case {
    const char* doc;
    const char* message;
  };
  // Each document has one fault. Named things appear in the message by name, as in states/a, and
  // transitions by position, as in transitions/0. The RecordingHook cases need the hook type that
  // StateHookTest.cpp registers, so both files must be linked into one test program.
  const Case cases[] = {
      {R"({"states": []})", "test.controller.json: states: a controller needs at least one state"},
      {R"({"states": [{"name": "a"}], "colour": 1})", "colour: unknown key"},
      {R"({"states": [{"name": "a", "fps": 3}]})", "states: fps: unknown key"},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "states/a: name: a second state of this name"},
      {R"({"states": [{"name": "a", "frameRate": 0}]})", "states/a: frameRate: expected a number above 0"},
      {R"({"states": [{"name": "a", "frames": ["x"], "sequence": "blink"}]})", "give frames or a sequence"},
      {R"({"states": [{"name": "a", "sequence": "run"}]})", "no sprite sheet has the sequence run"},
      {R"({"states": [{"name": "a", "frames": [3]}]})", "expected sprite names"},
      {R"({"states": [{"name": "a", "hooks": [{"type": "Nope"}]}]})", "no state hook type Nope"},
      {R"({"states": [{"name": "a", "hooks": [{"type": "RecordingHook", "colour": 2}]}]})",
       "hooks/RecordingHook/colour: unknown field"},
      {R"({"states": [{"name": "a", "hooks": [{"type": "RecordingHook", "label": 2}]}]})",
       "expected a string"},
      {R"({"states": [{"name": "a"}], "defaultState": "b"})", "defaultState: no state b"},
      {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a"}]})",
       "expected \"bool\" or"},
      {R"({"parameters": [{"name": "p", "type": "trigger", "default": true}], "states": [{"name": "a"}]})",
       "a trigger has no default"},
      {R"({"parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "bool"}], "states": [{"name": "a"}]})",
       "parameters/p: name: a second parameter"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "c", "exitTime": 1}]})",
       "transitions/0: to: no state c"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})",
       "transitions/0: conditions: a transition needs conditions or an exit time"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "Any State", "to": "a", "exitTime": 1}]})",
       "a transition from any state has no exit time"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "exitTime": -1}]})",
       "exitTime: expected a number of 0 or more"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "q"}]}]})",
       "no parameter q"},
      {R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p"}]}]})",
       "a bool condition needs \"is\""},
      {R"({"parameters": [{"name": "p", "type": "trigger"}], "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p", "is": true}]}]})",
       "a trigger condition has no \"is\""},
  };
  for (const Case& c : cases) {
    // The second errorOf runs only when the check fails, since gtest evaluates streamed text only
    // then.
    EXPECT_NE(errorOf(c.doc).find(c.message), std::string::npos) << c.doc << "\n  gave: " << errorOf(c.doc);
  }
}

TEST_F(ControllerReaderTest, AMissingControllerLoadsAsNothing) {
  EXPECT_EQ(Resources::Load<AnimatorController>("anim/none"), nullptr);
  // A path that climbs out with ".." gets the same null as an absent file, not an exception.
  EXPECT_EQ(Resources::Load<AnimatorController>("../outside"), nullptr);
}

}  // namespace
}  // namespace zapt
