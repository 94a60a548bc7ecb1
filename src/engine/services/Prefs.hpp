#pragma once

#include <string>
#include <string_view>

#include "engine/services/PrefsStore.hpp"

namespace zapt {

// The game's view of the preferences: `Prefs::GetInt("Level", 0)`. Calls go to the store the
// engine bound at boot; with none bound they go to a store in memory, so a test or tool that never
// set one up still runs.
class Prefs {
 public:
  // The store is owned by the caller and must outlive the binding; nullptr unbinds.
  static void bind(PrefsStore* store);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();

  // Unbinds and empties the in-memory store, as at a fresh start.
  static void Reset();

 private:
  static PrefsStore& Current();
  static PrefsStore& Unbound();

  inline static PrefsStore* bound_ = nullptr;
};

}  // namespace zapt
