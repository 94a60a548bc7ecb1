#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zapt {

// The folder where the player's own files live (preferences, lives). Every access goes through a
// name inside it; a name that would reach outside is refused.
class DataFolder {
 public:
  static constexpr std::string_view APP_FOLDER_NAME = "QuorlZapt";

  // The folder given by `--data-dir`, used as it stands.
  explicit DataFolder(std::filesystem::path root);

  // The per-user application data folder: $XDG_DATA_HOME/QuorlZapt, else
  // $HOME/.local/share/QuorlZapt. Nothing is created until the first write.
  static DataFolder ForUser();

  const std::filesystem::path& root() const { return root_; }

  // The path of `name` inside the folder: a relative path of plain components (no "", "." or
  // ".." components, no backslashes). Anything else gives nullopt and one log line.
  std::optional<std::filesystem::path> resolve(std::string_view name) const;

  // Whole-file access by name; write creates the folder first and replaces the file atomically.
  std::optional<std::string> read(std::string_view name) const;
  bool write(std::string_view name, std::string_view contents) const;

  // True when something (a file, a link, anything) has the name.
  bool holds(std::string_view name) const;
  // Renames the file to "<name>.<UTC date and time>.bad" beside it; the new name, or nullopt (with
  // a log line) when that fails.
  std::optional<std::string> setAside(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace zapt
