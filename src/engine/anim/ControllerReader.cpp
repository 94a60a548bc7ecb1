/*
 * Builds an AnimatorController from parsed JSON and checks it on the way. Parameters are read
 * first, then states, then transitions, because conditions and transitions store indexes found by
 * name in the lists already filled. Helpers fetch and check single values, and keep the current
 * place in objectPath and field before failing. Code after a fail call relies on it not returning.
 * The same class also makes hook instances, both while reading and when an Animator rebinds.
 */
#include "engine/anim/ControllerReader.hpp"

#include "engine/anim/StateHookRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/render/SpriteAtlas.hpp"

namespace zapt {

namespace {
constexpr const char* ANY_STATE_NAME = "Any State";
}  // namespace

ControllerReader::ControllerReader(Resources& resources, std::string fileName) : resources_(resources) {
  file = std::move(fileName);
}

// No path leads to an object through this reader; only templates can be fetched.
GameObject* ControllerReader::object(const std::string& /*path*/) { return nullptr; }

GameObject* ControllerReader::templateObject(const std::string& path) {
  return resources_.loadTemplate(path);
}

void ControllerReader::at(std::string where, std::string what) {
  objectPath = std::move(where);
  field = std::move(what);
}

void ControllerReader::allowOnly(const Json& entry, std::initializer_list<const char*> keys) {
  if (!entry.is_object()) fail("expected an object, got " + ContentError::excerpt(entry));
  // An unlisted key is an error rather than ignored, so a misspelled optional key cannot quietly
  // leave a default in place.
  for (const auto& [key, value] : entry.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) {
      field = key;
      fail("unknown key");
    }
  }
}

const Json& ControllerReader::list(const Json& doc, const char* key) {
  // Static because the result is returned by reference and must outlive the call. A missing list
  // thus reads as an empty one.
  static const Json empty = Json::array();
  if (!doc.contains(key)) return empty;
  field = key;
  if (!doc[key].is_array()) fail("expected a list");
  return doc[key];
}

std::string ControllerReader::name(const Json& entry, const char* key) {
  field = key;
  // A missing key, a value that is not a string and an empty string all end in the same error.
  if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty()) {
    fail("expected a name");
  }
  return entry[key].get<std::string>();
}

double ControllerReader::positive(const Json& entry, const char* key, double fallback) {
  if (!entry.contains(key)) return fallback;
  field = key;
  // Zero is refused because State::length divides by both values read this way, the frame rate and
  // the speed.
  if (!entry[key].is_number() || entry[key].get<double>() <= 0) fail("expected a number above 0");
  return entry[key].get<double>();
}

bool ControllerReader::flag(const Json& entry, const char* key, bool fallback) {
  if (!entry.contains(key)) return fallback;
  field = key;
  if (!entry[key].is_boolean()) fail("expected true or false");
  return entry[key].get<bool>();
}

std::unique_ptr<AnimatorController> ControllerReader::read(const Json& doc) {
  at("");
  allowOnly(doc, {"parameters", "defaultState", "states", "transitions"});
  auto controller = std::make_unique<AnimatorController>();
  readParameters(doc, *controller);
  for (const Json& state : list(doc, "states")) {
    controller->states.push_back(readState(state));
    // readState leaves field at whatever it read last, so it is set back before the duplicate
    // check.
    field = "name";
    // stateIndex returns the first match, so a unique name finds the state just added. If the
    // third state repeats the first one's name, 0 + 1 differs from 3 and the read fails.
    if (controller->stateIndex(controller->states.back().name) + 1 !=
        static_cast<int>(controller->states.size())) {
      fail("a second state of this name");
    }
  }
  at("", "states");
  if (controller->states.empty()) fail("a controller needs at least one state");
  // Without the key the index stays 0, the first state; the check above ensures there is one.
  if (doc.contains("defaultState"))
    controller->defaultState = stateNamed(*controller, doc, "defaultState", false);
  for (const Json& transition : list(doc, "transitions")) {
    at("transitions/" + std::to_string(controller->transitions.size()));
    controller->transitions.push_back(readTransition(transition, *controller));
  }
  return controller;
}

void ControllerReader::readParameters(const Json& doc, AnimatorController& controller) {
  for (const Json& entry : list(doc, "parameters")) {
    // The position stands in for the name until the name has been read.
    at("parameters/" + std::to_string(controller.parameters.size()));
    allowOnly(entry, {"name", "type", "default"});
    AnimatorController::Parameter parameter;
    parameter.name = name(entry, "name");
    at("parameters/" + parameter.name, "name");
    // The new parameter is not in the list yet, so a hit is an earlier one of the same name.
    if (controller.parameterIndex(parameter.name) >= 0) fail("a second parameter of this name");
    const std::string type = name(entry, "type");
    if (type != "bool" && type != "trigger") fail("expected \"bool\" or \"trigger\"");
    parameter.type =
        type == "bool" ? AnimatorController::ParameterType::Bool : AnimatorController::ParameterType::Trigger;
    // The flag call below would accept a default for a trigger, so that case is refused first.
    if (parameter.type == AnimatorController::ParameterType::Trigger && entry.contains("default")) {
      field = "default";
      fail("a trigger has no default");
    }
    parameter.defaultValue = flag(entry, "default", false);
    controller.parameters.push_back(std::move(parameter));
  }
}

AnimatorController::State ControllerReader::readState(const Json& entry) {
  at("states");
  allowOnly(entry, {"name", "frames", "sequence", "frameRate", "loop", "speed", "hooks", "tracks"});
  AnimatorController::State state;
  state.name = name(entry, "name");
  at("states/" + state.name);
  state.frames = readFrames(entry);
  SpriteAtlas::of(resources_).noteInUse(state.frames);
  state.frameRate = positive(entry, "frameRate", state.frameRate);
  state.speed = positive(entry, "speed", state.speed);
  state.loop = flag(entry, "loop", state.loop);
  for (const Json& hook : list(entry, "hooks")) state.hooks.push_back(readHook(hook));
  for (const Json& track : list(entry, "tracks")) {
    // Tracks have no name, so their position in the state tells them apart: the second track of
    // idle is states/idle/tracks/1.
    at("states/" + state.name + "/tracks/" + std::to_string(state.tracks.size()));
    state.tracks.push_back(readTrack(track));
  }
  return state;
}

AnimationTrack ControllerReader::readTrack(const Json& entry) {
  allowOnly(entry, {"path", "property", "keys"});
  AnimationTrack track;
  if (entry.contains("path")) {
    field = "path";
    if (!entry["path"].is_string()) fail("expected an object path");
    track.path = entry["path"].get<std::string>();
  }
  if (!AnimationTrack::propertyNamed(name(entry, "property"), track.property))
    fail("expected \"position.x\", \"position.y\", \"scale\", \"rotation\" or \"alpha\"");
  // Passes the track as filled so far, so that each key can be compared with the one before it.
  for (const Json& key : list(entry, "keys")) track.keys.push_back(readKey(key, track));
  field = "keys";
  if (track.keys.empty()) fail("a track needs at least one key");
  return track;
}

AnimationTrack::Key ControllerReader::readKey(const Json& key, const AnimationTrack& track) {
  field = "keys";
  if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
    fail("expected [seconds, value], got " + ContentError::excerpt(key));
  const AnimationTrack::Key read{key[0].get<double>(), key[1].get<float>()};
  if (read.time < 0) fail("a key's time is 0 or more");
  // Equal times are refused as well: valueAt divides by the gap between two neighbouring keys and
  // searches them in rising order.
  if (!track.keys.empty() && read.time <= track.keys.back().time) fail("key times must rise");
  return read;
}

std::vector<std::string> ControllerReader::readFrames(const Json& entry) {
  if (entry.contains("frames") && entry.contains("sequence")) fail("give frames or a sequence, not both");
  if (entry.contains("sequence")) {
    const std::string sequence = name(entry, "sequence");
    // The sheet's own list is copied on return, so the state holds its frame names itself.
    const auto* frames = SpriteAtlas::of(resources_).sequence(sequence);
    if (!frames) fail("no sprite sheet has the sequence " + sequence);
    return *frames;
  }
  std::vector<std::string> frames;
  // An absent or empty list is accepted and gives a state without frames, whose length then comes
  // from its tracks.
  for (const Json& frame : list(entry, "frames")) {
    if (!frame.is_string() || frame.get<std::string>().empty())
      fail("expected sprite names, got " + ContentError::excerpt(frame));
    frames.push_back(frame.get<std::string>());
  }
  return frames;
}

AnimatorController::Hook ControllerReader::readHook(const Json& entry) {
  field = "hooks";
  if (!entry.is_object()) fail("expected an object, got " + ContentError::excerpt(entry));
  AnimatorController::Hook hook;
  const std::string type = name(entry, "type");
  hook.type = StateHookRegistry::find(type);
  if (!hook.type) fail("no state hook type " + type);
  hook.fields = entry;
  // The type key has to go because instantiate treats every remaining key as a field of the hook.
  hook.fields.erase("type");
  instantiate(hook);  // checks every field now, so instances made later cannot fail
  return hook;
}

std::unique_ptr<StateHook> ControllerReader::instantiate(const AnimatorController::Hook& hook) {
  std::unique_ptr<StateHook> instance = hook.type->create();
  // Keys the file leaves out are not touched, so those fields keep what create() gave them.
  for (const auto& [key, value] : hook.fields.items()) {
    field = "hooks/" + hook.type->name + "/" + key;
    const HookField* f = hook.type->field(key);
    if (!f) fail("unknown field");
    f->read(*instance, value, *this);
  }
  return instance;
}

int ControllerReader::stateNamed(const AnimatorController& controller, const Json& entry, const char* key,
                                 bool anyAllowed) {
  const std::string stateName = name(entry, key);
  // Only a transition's "from" allows this name, and it is tested before the lookup, so "from"
  // cannot mean a state that is itself called this.
  if (anyAllowed && stateName == ANY_STATE_NAME) return AnimatorController::ANY_STATE;
  const int index = controller.stateIndex(stateName);
  if (index < 0) fail("no state " + stateName);
  return index;
}

AnimatorController::Transition ControllerReader::readTransition(const Json& entry,
                                                                const AnimatorController& controller) {
  allowOnly(entry, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
  AnimatorController::Transition transition;
  transition.from = stateNamed(controller, entry, "from", true);
  transition.to = stateNamed(controller, entry, "to", false);
  transition.canTransitionToSelf = flag(entry, "canTransitionToSelf", false);
  if (entry.contains("exitTime")) {
    field = "exitTime";
    if (!entry["exitTime"].is_number() || entry["exitTime"].get<double>() < 0)
      fail("expected a number of 0 or more");
    if (transition.from == AnimatorController::ANY_STATE)
      fail("a transition from any state has no exit time");
    transition.exitTime = entry["exitTime"].get<double>();
  }
  for (const Json& condition : list(entry, "conditions"))
    transition.conditions.push_back(readCondition(condition, controller));
  field = "conditions";
  // With neither, holds would be true on every test and the transition would fire at once.
  if (transition.conditions.empty() && !transition.exitTime)
    fail("a transition needs conditions or an exit time");
  return transition;
}

AnimatorController::Condition ControllerReader::readCondition(const Json& entry,
                                                              const AnimatorController& controller) {
  field = "conditions";
  allowOnly(entry, {"parameter", "is"});
  AnimatorController::Condition condition;
  const std::string parameter = name(entry, "parameter");
  condition.parameter = controller.parameterIndex(parameter);
  field = "conditions/" + parameter;
  if (condition.parameter < 0) fail("no parameter " + parameter);
  const bool isTrigger =
      controller.parameters[condition.parameter].type == AnimatorController::ParameterType::Trigger;
  // A trigger's wanted value then comes from the fallback true below, which matches the trigger
  // being set.
  if (isTrigger && entry.contains("is")) fail("a trigger condition has no \"is\"");
  if (!isTrigger && !entry.contains("is")) fail("a bool condition needs \"is\": true or false");
  condition.value = flag(entry, "is", true);
  return condition;
}

}  // namespace zapt
