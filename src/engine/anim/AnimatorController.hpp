#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationTrack.hpp"
#include "engine/content/ReadContext.hpp"
#include "engine/content/Resource.hpp"

namespace zapt {

class Resources;
struct StateHookType;

// An animation state machine as content describes it (P.controller.json, see content/FORMATS.md).
// Shared by every animator that plays it; the running state lives in each Animator.
class AnimatorController : public Resource {
 public:
  static constexpr int ANY_STATE = -1;

  enum class ParameterType { Bool, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    bool defaultValue = false;
  };
  struct Hook {
    const StateHookType* type = nullptr;
    Json fields;  // the hook's entry in the file, already checked against its type
  };
  struct State {
    std::string name;
    std::vector<std::string> frames;
    double frameRate = 12;
    double speed = 1;
    bool loop = true;
    std::vector<Hook> hooks;
    std::vector<AnimationTrack> tracks;

    // Seconds of one play at the state's speed: its frames at the frame rate; without frames, its
    // longest track, or a second when it has no tracks either.
    double length() const;
    // The state's own seconds (at speed 1) that a normalized time stands for: wrapped in a loop, held
    // at the end otherwise.
    double secondsAt(double normalizedTime) const;
    // The frame shown at this normalized time; empty when the state has no frames.
    const std::string& frameAt(double normalizedTime) const;
  };
  struct Condition {
    int parameter = 0;
    bool value = true;  // a bool's wanted value; a trigger wants to be set
  };
  struct Transition {
    int from = ANY_STATE;
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<double> exitTime;
    bool canTransitionToSelf = false;
  };

  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  int defaultState = 0;

  // -1 when there is none of that name.
  int parameterIndex(std::string_view name) const;
  int stateIndex(std::string_view name) const;
  // The sheet pages of its frames count as in use again.
  void reused(Resources& resources) override;
};

template <>
struct ResourceTraits<AnimatorController> {
  static constexpr const char* key = "controller";
  static std::unique_ptr<AnimatorController> load(Resources& resources, const std::string& path);
};

}  // namespace zapt
