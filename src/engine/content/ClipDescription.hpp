#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/content/ReadContext.hpp"

namespace zapt {

class Resources;

// The description file of a sound or video clip, {"file": "intro.webm", "length": 11.0, ...}; faults
// are ContentErrors naming the description and the key.
class ClipDescription {
 public:
  // Reads resources/<path><suffix>, which may hold "file" and the given numbers, nothing else.
  ClipDescription(Resources& resources, const std::string& path, std::string_view suffix,
                  std::initializer_list<const char*> numbers);

  bool exists() const { return !description_.empty(); }
  // The clip's own file, named relative to the description's folder and kept inside the resources.
  std::filesystem::path mediaFile() const;
  // A number above 0 that must be there.
  double positive(const char* key) const;

 private:
  [[noreturn]] void fail(const std::string& key, const std::string& problem) const;

  Resources& resources_;
  std::string folder_;  // of the path, with its trailing slash
  std::filesystem::path description_;
  Json doc_;
};

}  // namespace zapt
