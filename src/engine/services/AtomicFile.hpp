#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zapt {

// Whole-file reads and writes for the files a player must never lose (preferences, lives).
// A write goes to "<name>.tmp" beside the target, is flushed to the disk, then renamed over the
// target, so after a crash the target holds either the old or the new contents, never a mix.
class AtomicFile {
 public:
  // False (with one log line saying why) when any step fails; the old contents then stay as they
  // were and no temporary file is left behind.
  static bool Write(const std::filesystem::path& path, std::string_view contents);

  // Nullopt for a missing file (silently) or an unreadable one (with a log line).
  static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace zapt
