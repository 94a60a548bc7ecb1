#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zapt {

// Whole-file reads and writes for the files a player must never lose (preferences, lives).
// A write goes to a temporary file of a fresh name beside the target ("<name>.tmp-XXXXXX", created
// exclusively), is flushed to the disk, then renamed over the target, so after a crash the target
// holds either the old or the new contents, never a mix. Leftovers of earlier writes cut short are
// removed first.
class AtomicFile {
 public:
  // The largest file Read accepts.
  static constexpr std::size_t LARGEST_FILE = 1u << 20;

  // False (with one log line saying why) when any step fails; the old contents then stay as they
  // were and no temporary file is left behind.
  static bool Write(const std::filesystem::path& path, std::string_view contents);

  // Nullopt for a missing file (silently) or an unreadable one (with a log line): only a regular
  // file of at most LARGEST_FILE bytes is read, never through a link, a pipe or a device.
  static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace zapt
