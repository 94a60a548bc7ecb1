#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.hpp"
#include "engine/content/ReadContext.hpp"

namespace zapt {

class Resources;
class StateHook;

// Reads a controller file into an AnimatorController; every fault is a ContentError naming the file,
// the state or transition, and the field.
class ControllerReader : public ReadContext {
 public:
  ControllerReader(Resources& resources, std::string fileName);

  std::unique_ptr<AnimatorController> read(const Json& doc);
  // A fresh instance of a state's hook, its fields set as the file gives them.
  std::unique_ptr<StateHook> instantiate(const AnimatorController::Hook& hook);

  GameObject* object(const std::string& path) override;
  GameObject* templateObject(const std::string& path) override;

 private:
  void at(std::string where, std::string what = "");
  void allowOnly(const Json& entry, std::initializer_list<const char*> keys);
  const Json& list(const Json& doc, const char* key);
  std::string name(const Json& entry, const char* key);
  double positive(const Json& entry, const char* key, double fallback);
  bool flag(const Json& entry, const char* key, bool fallback);

  void readParameters(const Json& doc, AnimatorController& controller);
  AnimatorController::State readState(const Json& entry);
  std::vector<std::string> readFrames(const Json& entry);
  AnimatorController::Hook readHook(const Json& entry);
  AnimationTrack readTrack(const Json& entry);
  AnimationTrack::Key readKey(const Json& key, const AnimationTrack& track);
  int stateNamed(const AnimatorController& controller, const Json& entry, const char* key, bool anyAllowed);
  AnimatorController::Transition readTransition(const Json& entry, const AnimatorController& controller);
  AnimatorController::Condition readCondition(const Json& entry, const AnimatorController& controller);

  Resources& resources_;
};

}  // namespace zapt
