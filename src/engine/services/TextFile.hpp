#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/DataFolder.hpp"

namespace zapt {

// One-line text files in the data folder, such as the lives file. Names are resolved in the folder
// the engine bound at boot; with none bound, reads find nothing and writes fail, each with a log line.
class TextFile {
 public:
  // The folder is owned by the caller and must outlive the binding; nullptr unbinds.
  static void bind(const DataFolder* folder);

  // The first line without its "\n" or "\r\n"; other white space is kept. Nullopt for a missing
  // file, "" for an empty one.
  static std::optional<std::string> ReadFirstLine(std::string_view name);

  // Replaces the file with `line` and "\n". A line holding a line break is refused.
  static bool WriteLine(std::string_view name, std::string_view line);

  static void Reset();

 private:
  static const DataFolder* Folder(std::string_view name);

  inline static const DataFolder* bound_ = nullptr;
};

}  // namespace zapt
