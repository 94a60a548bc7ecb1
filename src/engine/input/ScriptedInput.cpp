/*
 * Parses a list of timed input events and reports them when their frame comes. EntryReader checks
 * an entry and turns it into a frame number and a closure that makes the matching call on
 * InputEvents. parse() sorts these by frame, and pushDue() walks through them with next_, so a
 * script plays through once.
 */
#include "engine/input/ScriptedInput.hpp"

#include <algorithm>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/JsonNumber.hpp"
#include "engine/input/InputEvents.hpp"
#include "engine/input/Key.hpp"

namespace zapt {

namespace {
constexpr const char* KINDS[] = {"key", "touch", "button", "focus"};
// As many fingers as a phone's screen tells apart.
constexpr int FINGERS = 10;

// Reads one entry of the list; every fault names the entry and the key at fault.
class EntryReader {
 public:
  // Messages count entries from 0, by their place in the file before sorting.
  EntryReader(const Json& entry, std::string file, size_t index)
      : entry_(entry), file_(std::move(file)), where_("entry " + std::to_string(index)) {}

  std::uint64_t frame() const {
    const Json& f = need("frame");
    const std::optional<std::uint64_t> number = JsonNumber::as<std::uint64_t>(f);
    if (!number || *number < 1) fail("frame", "expected a frame number from 1");
    return *number;
  }

  std::function<void(InputEvents&)> report() const {
    // Has to come first: it proves that the entry is an object with exactly one kind, so the order
    // of the tests below does not matter and the last case must be focus.
    checkKeys();
    if (entry_.contains("key")) return key();
    if (entry_.contains("button")) return button();
    if (entry_.contains("touch")) return touch();
    return focus();
  }

 private:
  [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
    throw ContentError(file_, where_, key, problem);
  }
  const Json& need(const char* key) const {
    if (!entry_.contains(key)) fail(key, "missing");
    return entry_[key];
  }
  bool down() const {
    const Json& d = need("down");
    if (!d.is_boolean()) fail("down", "expected true or false");
    return d.get<bool>();
  }
  float coordinate(const char* key) const {
    const std::optional<float> pixels = JsonNumber::as<float>(need(key));
    if (!pixels) fail(key, "expected a number of pixels");
    return *pixels;
  }

  void checkKeys() const {
    if (!entry_.is_object()) fail("", "expected an object, got " + ContentError::excerpt(entry_));
    const auto kinds =
        std::count_if(std::begin(KINDS), std::end(KINDS), [&](const char* k) { return entry_.contains(k); });
    if (kinds != 1) fail("", "give one of \"key\", \"touch\", \"button\" or \"focus\"");
    const bool touches = entry_.contains("touch");
    for (const auto& [key, value] : entry_.items()) {
      // Unknown keys are faults rather than ignored, so a misspelt "down" on a touch is not taken
      // for a move. "x" and "y" go with a touch only, and "down" with anything but focus.
      const bool known = key == "frame" || key == "down" || (touches && (key == "x" || key == "y")) ||
                         std::find(std::begin(KINDS), std::end(KINDS), key) != std::end(KINDS);
      if (!known || (key == "down" && entry_.contains("focus"))) fail(key, "not expected here");
    }
  }

  std::function<void(InputEvents&)> key() const {
    const Json& name = entry_["key"];
    const auto key = name.is_string() ? keyNamed(name.get<std::string>()) : std::nullopt;
    if (!key) fail("key", "no key named " + ContentError::excerpt(name));
    // Captures plain values, not the reader or the JSON, because the closure runs frames later,
    // when the reader is gone.
    return [key = *key, down = down()](InputEvents& e) { down ? e.keyDown(key) : e.keyUp(key); };
  }

  std::function<void(InputEvents&)> button() const {
    const std::optional<int> b = JsonNumber::as<int>(entry_["button"]);
    // Checked here so that a button gamepadButton() would silently drop is reported at load time.
    if (!b || !InputEvents::readsGamepadButton(*b))
      fail("button", "only buttons 0, 1, 6 and 11 to 14 are read");
    return [button = *b, down = down()](InputEvents& e) { e.gamepadButton(button, down); };
  }

  std::function<void(InputEvents&)> touch() const {
    const Json& f = entry_["touch"];
    const std::optional<int> finger = JsonNumber::as<int>(f);
    if (!finger || *finger < 0 || *finger >= FINGERS) {
      fail("touch", "expected a finger number from 0 to " + std::to_string(FINGERS - 1));
    }
    const float x = coordinate("x");
    const float y = coordinate("y");
    // Without "down" the entry is a move; true starts the touch and false ends it. All three need
    // both coordinates, in pixels from the top-left, as InputEvents flips y itself.
    if (!entry_.contains("down")) return [=, finger = *finger](InputEvents& e) { e.touchMove(finger, x, y); };
    return [=, finger = *finger, down = down()](InputEvents& e) {
      down ? e.touchDown(finger, x, y) : e.touchUp(finger, x, y);
    };
  }

  std::function<void(InputEvents&)> focus() const {
    const Json& f = entry_["focus"];
    if (!f.is_boolean()) fail("focus", "expected true or false");
    return [focused = f.get<bool>()](InputEvents& e) { e.focus(focused); };
  }

  const Json& entry_;
  std::string file_;
  std::string where_;
};
}  // namespace

ScriptedInput ScriptedInput::load(const std::filesystem::path& file) {
  return parse(readContentFile(file), file.string());
}

ScriptedInput ScriptedInput::parse(const Json& doc, const std::string& file) {
  if (!doc.is_array()) throw ContentError(file, "", "", "expected a list of input events");
  ScriptedInput script;
  for (size_t i = 0; i < doc.size(); ++i) {
    const EntryReader reader(doc[i], file, i);
    // Runs before frame() because it checks that the entry is an object before fields are looked
    // up.
    auto report = reader.report();
    script.entries_.push_back({reader.frame(), std::move(report)});
  }
  // A stable sort keeps file order within a frame, so a down and then an up set for frame 5 are
  // reported in that order.
  std::stable_sort(script.entries_.begin(), script.entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  return script;
}

void ScriptedInput::pushDue(std::uint64_t frame, InputEvents& events) {
  // Using <= also reports entries whose frame was passed over. With entries at 3, 3 and 7, frame 3
  // reports two, frames 4 to 6 none and frame 7 the last.
  for (; next_ < entries_.size() && entries_[next_].frame <= frame; ++next_) entries_[next_].report(events);
}

}  // namespace zapt
