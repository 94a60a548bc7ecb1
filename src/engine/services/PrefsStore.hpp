#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/DataFolder.hpp"

namespace zapt {

// The player's preferences: integers and strings by key. A store backed by a data folder keeps
// them in one JSON object ("prefs.json") and saves it on every change, so quitting at any moment
// loses nothing. A store made without a folder lives in memory only.
class PrefsStore {
 public:
  static constexpr std::string_view FILE_NAME = "prefs.json";

  PrefsStore() = default;
  // Loads the file; a missing one gives an empty store. A value of neither type is dropped with a
  // log line naming its key, the other keys load. A file that cannot be read or parsed at all gives
  // an empty store and one log line naming the file, and is first set aside as a dated ".bad"
  // copy, so the next save cannot overwrite it.
  explicit PrefsStore(DataFolder folder);

  // A key holding the other type reads as the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // True once the file holds the current values (always, for a store in memory).
  bool save() const;

 private:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static std::optional<Values> parse(std::string_view text, const std::string& file);
  void load();
  void set(std::string_view key, Value value);

  std::optional<DataFolder> folder_;
  Values values_;
};

}  // namespace zapt
