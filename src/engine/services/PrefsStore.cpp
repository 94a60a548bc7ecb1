/*
 * Keeps the preferences in a sorted map and mirrors it to one JSON file when the store has a
 * folder. Construction with a folder fills the map through load and parse; from then on reads are
 * answered from the map alone, and the setters and deletions change the map first, then have save
 * rewrite the whole file from it.
 */
#include "engine/services/PrefsStore.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/services/Log.hpp"

namespace zapt {

namespace {

using Json = nlohmann::json;

// The unsigned test comes first because is_number_integer is also true for unsigned values, and
// reading a huge one as int64 would wrap: 18446744073709551615 would become -1 and pass.
// 3000000000 is refused as too large, and 2.0 because it is a floating-point number.
bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  }
  return false;
}

constexpr std::size_t LONGEST_LOGGED_KEY = 80;

}  // namespace

PrefsStore::PrefsStore(DataFolder folder) : folder_(std::move(folder)) { load(); }

std::optional<PrefsStore::Values> PrefsStore::parse(std::string_view text, const std::string& file) {
  // With exceptions off, malformed text gives a discarded value, which is not an object, so the
  // one test below refuses both bad syntax and a top-level array or number.
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) {
    return std::nullopt;
  }
  Values values;
  for (const auto& [key, value] : document.items()) {
    if (FitsInt(value)) {
      values.emplace(key, value.get<int>());
    } else if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else {
      Log::Write("dropped the preference \"" + key.substr(0, LONGEST_LOGGED_KEY) + "\" of " + file +
                 ": it holds neither a whole number nor a text");
    }
  }
  return values;
}

void PrefsStore::load() {
  const std::filesystem::path path = folder_->root() / FILE_NAME;
  const std::optional<std::string> text = folder_->read(FILE_NAME);
  // Unreadable and unparsable files both arrive here as nullopt and share the handling below.
  if (auto values = text ? parse(*text, path.string()) : std::nullopt) {
    values_ = std::move(*values);
    return;
  }
  // No file at all is an ordinary first start, so it is neither logged nor set aside.
  if (!folder_->holds(FILE_NAME)) {
    return;
  }
  // The file stays beside the new one, for the player (or a bug report) to recover it from.
  const std::optional<std::string> aside = folder_->setAside(FILE_NAME);
  Log::Write("ignoring the corrupt preferences file " + path.string() + ": starting from empty preferences" +
             (aside ? " (kept as " + *aside + ")" : ""));
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  // get_if gives null when the key holds a string, so a wrong type and a missing key both end in
  // the default.
  const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void PrefsStore::setInt(std::string_view key, int value) { set(key, value); }

void PrefsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool PrefsStore::hasKey(std::string_view key) const { return values_.contains(key); }

void PrefsStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    values_.erase(it);
    save();
  }
}

void PrefsStore::deleteAll() {
  values_.clear();
  save();
}

void PrefsStore::set(std::string_view key, Value value) {
  const auto it = values_.find(key);
  // Variants compare equal only when type and value both match, so setting the int 1 over the text
  // "1" still counts as a change and is saved.
  if (it != values_.end() && it->second == value) {
    return;
  }
  values_.insert_or_assign(std::string(key), std::move(value));
  save();
}

bool PrefsStore::save() const {
  if (!folder_) {
    return true;
  }
  Json document = Json::object();
  for (const auto& [key, value] : values_) {
    // Each value is written as the type it holds, which is how parse tells numbers from texts on
    // the next load.
    document[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  // A key or text that is not UTF-8 is saved with replacement characters rather than lost.
  return folder_->write(FILE_NAME, document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace zapt
