/*
 * Records an engine run and plays it back through two hooks: a frame time filter on the engine and
 * an arrival filter on the InputModule. The time filter opens or selects a frame and the arrival
 * filter then fills or supplies its events, so the time has to be asked for before input is
 * sampled. The rest converts recordings to and from JSON, with faults in the layout thrown as
 * ContentError.
 */
#include "engine/input/RunRecording.hpp"

#include <memory>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/EnumNames.hpp"
#include "engine/content/JsonNumber.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"

// The names must stand in the order of InputEvent::Kind, since nameOf() and named() treat a name's
// position as the enumerator's value.
ZAPT_ENUM(zapt::InputEvent::Kind, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Stick, Focus);

namespace zapt {

namespace {
template <class E>
std::string nameOf(E value) {
  return EnumNames<E>::names()[static_cast<size_t>(value)];
}

// Writes just the fields the kind uses, so after a round trip the others hold their InputEvent
// defaults.
Json eventToJson(const InputEvent& e) {
  Json j = {{"kind", nameOf(e.kind)}};
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      j["key"] = nameOf(e.key);
      break;
    case InputEvent::Kind::TouchDown:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchUp:
      j["finger"] = e.finger;
      j["position"] = {e.position.x, e.position.y};
      break;
    case InputEvent::Kind::Stick:
      j["value"] = e.value;
      break;
    case InputEvent::Kind::Focus:
      j["focused"] = e.focused;
      break;
  }
  return j;
}

// Reads one recorded frame; every fault names the frame.
class FrameReader {
 public:
  // Messages count frames from 1, so frames[0] is "frame 1". The file name is kept by reference
  // and has to outlive the reader.
  FrameReader(const std::string& file, size_t index)
      : file_(file), where_("frame " + std::to_string(index + 1)) {}

  RunRecording::Frame read(const Json& j) const {
    if (!j.is_array() || j.size() != 2 || !j[1].is_array()) fail("", "expected [seconds, [events]]");
    const std::optional<double> seconds = JsonNumber::as<double>(j[0]);
    if (!seconds || *seconds < 0) fail("", "expected a time step of 0 seconds or more");
    RunRecording::Frame frame{*seconds, {}};
    for (const Json& e : j[1]) frame.events.push_back(event(e));
    return frame;
  }

 private:
  [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
    throw ContentError(file_, where_, field, problem);
  }

  template <class E>
  E named(const Json& j, const char* key) const {
    const auto& names = EnumNames<E>::names();
    // A missing or non-string value ends the loop before its first pass and so reaches the same
    // failure as an unknown name.
    for (size_t i = 0; j.contains(key) && j[key].is_string() && i < names.size(); ++i) {
      if (names[i] == j[key].get_ref<const std::string&>()) return static_cast<E>(i);
    }
    fail(key, "unknown name " + (j.contains(key) ? ContentError::excerpt(j[key]) : std::string("(missing)")));
  }
  template <class N>
  N number(const Json& j, const char* key) const {
    const std::optional<N> value = j.contains(key) ? JsonNumber::as<N>(j[key]) : std::nullopt;
    if (!value) fail(key, "expected a number");
    return *value;
  }

  InputEvent event(const Json& j) const {
    if (!j.is_object()) fail("", "expected an event, got " + ContentError::excerpt(j));
    // The kind is read first because it decides which other fields are required. Fields it does
    // not use are ignored.
    InputEvent e{named<InputEvent::Kind>(j, "kind")};
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
      case InputEvent::Kind::KeyUp:
        e.key = named<Key>(j, "key");
        break;
      case InputEvent::Kind::TouchDown:
      case InputEvent::Kind::TouchMove:
      case InputEvent::Kind::TouchUp:
        e.finger = number<int>(j, "finger");
        if (!j.contains("position") || !j["position"].is_array() || j["position"].size() != 2) {
          fail("position", "expected [x, y]");
        }
        e.position = {coordinate(j["position"][0]), coordinate(j["position"][1])};
        break;
      case InputEvent::Kind::Stick:
        e.value = number<float>(j, "value");
        break;
      case InputEvent::Kind::Focus:
        if (!j.contains("focused") || !j["focused"].is_boolean()) fail("focused", "expected true or false");
        e.focused = j["focused"].get<bool>();
        break;
    }
    return e;
  }
  float coordinate(const Json& j) const {
    const std::optional<float> value = JsonNumber::as<float>(j);
    if (!value) fail("position", "expected [x, y]");
    return *value;
  }

  const std::string& file_;
  std::string where_;
};
}  // namespace

void RunRecording::record(Engine& engine) {
  engine.setFrameTimeFilter([this](double realDt) {
    frames.push_back({realDt, {}});
    return realDt;
  });
  engine.module<InputModule>()->setArrivalFilter([this](std::vector<InputEvent>& arrived) {
    // Takes a copy, so the run being recorded is not altered. Events sampled before the first
    // frame time have no frame to go to and are not kept.
    if (!frames.empty()) frames.back().events = arrived;
  });
}

void RunRecording::replay(Engine& engine) const {
  // The frame being played; it moves on when the next frame's time is asked for.
  auto next = std::make_shared<size_t>(0);
  // Both filters share this counter, which lives on the heap because they outlast this call. It is
  // 0 at first and 1 while frames[0] plays. With two frames recorded, the third call makes it 3
  // and returns the real step.
  engine.setFrameTimeFilter([this, next](double realDt) {
    return ++*next <= frames.size() ? frames[*next - 1].deltaTime : realDt;
  });
  engine.module<InputModule>()->setArrivalFilter([this, next](std::vector<InputEvent>& arrived) {
    // Replaces whatever was reported live, also past the last frame, where the list becomes empty.
    // The counter must already be at least 1 here, as the index is one less.
    arrived = *next <= frames.size() ? frames[*next - 1].events : std::vector<InputEvent>();
  });
}

Json RunRecording::toJson() const {
  Json list = Json::array();
  for (const Frame& frame : frames) {
    Json events = Json::array();
    for (const InputEvent& e : frame.events) events.push_back(eventToJson(e));
    list.push_back(Json::array({frame.deltaTime, std::move(events)}));
  }
  return {{"seed", seed}, {"start", start}, {"frames", std::move(list)}};
}

RunRecording RunRecording::fromJson(const Json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) {
    throw ContentError(file, "", "", "expected {\"seed\": ..., \"start\": {...}, \"frames\": [...]}");
  }
  RunRecording recording;
  const std::optional<std::uint32_t> seed =
      doc.contains("seed") ? JsonNumber::as<std::uint32_t>(doc["seed"]) : std::nullopt;
  // A seed is required, while a missing "start" leaves the empty object.
  if (!seed) throw ContentError(file, "", "seed", "expected a whole number of 32 bits");
  recording.seed = *seed;
  if (doc.contains("start")) {
    if (!doc["start"].is_object()) throw ContentError(file, "", "start", "expected an object");
    recording.start = doc["start"];
  }
  const Json& frames = doc["frames"];
  recording.frames.reserve(frames.size());
  // The first faulty frame throws, so a partly read recording is never returned.
  for (size_t i = 0; i < frames.size(); ++i) recording.frames.push_back(FrameReader(file, i).read(frames[i]));
  return recording;
}

RunRecording RunRecording::load(const std::filesystem::path& file) {
  return fromJson(readContentFile(file), file.string());
}

}  // namespace zapt
