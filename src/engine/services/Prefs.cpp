/*
 * Forwards each call to the bound store, or to a built-in fallback while none is bound.
 */
#include "engine/services/Prefs.hpp"

namespace zapt {

// Keeps the pointer only, so the store must outlive the binding; nullptr goes back to the
// fallback.
void Prefs::bind(PrefsStore* store) { bound_ = store; }

// Built on first use, so a component's static initialiser may already call Prefs.
PrefsStore& Prefs::Unbound() {
  static PrefsStore store;
  return store;
}

PrefsStore& Prefs::Current() { return bound_ ? *bound_ : Unbound(); }

int Prefs::GetInt(std::string_view key, int defaultValue) { return Current().getInt(key, defaultValue); }

void Prefs::SetInt(std::string_view key, int value) { Current().setInt(key, value); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Current().getString(key, defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Current().setString(key, value); }

bool Prefs::HasKey(std::string_view key) { return Current().hasKey(key); }

void Prefs::DeleteKey(std::string_view key) { Current().deleteKey(key); }

void Prefs::DeleteAll() { Current().deleteAll(); }

bool Prefs::Save() { return Current().save(); }

void Prefs::Reset() {
  bound_ = nullptr;
  // Empties the fallback too, so values set while unbound do not carry over; the store that was
  // bound keeps its contents.
  Unbound() = PrefsStore();
}

}  // namespace zapt
