/*
 * Finds the player's folder and maps relative names to paths inside it. Names pass through
 * resolve() before the disk is touched, so a refused one ends in nullopt or false. Reading and
 * replacing contents is left to AtomicFile, while setAside() uses holds() to pick a free name
 * before it renames.
 */
#include "engine/services/DataFolder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/services/AtomicFile.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

namespace {

// XDG asks for relative values to be ignored, so only an absolute path counts as set.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(value);
}

// Tries HOME, then the user database, then settles for the current folder, so the caller gets a
// path in each case.
std::filesystem::path HomeFolder() {
  if (auto home = AbsoluteFromEnvironment("HOME")) {
    return *home;
  }
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  Log::Write("no home folder known; keeping the player's files in the current folder");
  return ".";
}

// "2026-12-25T031500Z": sorts by time and holds no character a file name may not.
std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H%M%SZ", &utc);
  return text;
}

bool IsPlainComponent(std::string_view component) {
  return !component.empty() && component != "." && component != "..";
}

// Checks the text component by component: "saves/lives" passes, "a//b" and "a/" fail on an empty
// component, and "a/../b" fails on "..". A leading slash is refused because joining an absolute
// path to root_ would replace root_.
bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' ||
      name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
    return false;
  }
  for (std::size_t start = 0;;) {
    const std::size_t end = name.find('/', start);
    // For the last component end is npos; substr() cuts the oversized length to the end of the
    // name.
    if (!IsPlainComponent(name.substr(start, end - start))) {
      return false;
    }
    if (end == std::string_view::npos) {
      return true;
    }
    start = end + 1;
  }
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

DataFolder DataFolder::ForUser() {
  std::filesystem::path base;
  if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
    base = *xdg;
  } else {
    base = HomeFolder() / ".local" / "share";
  }
  return DataFolder(base / APP_FOLDER_NAME);
}

std::optional<std::filesystem::path> DataFolder::resolve(std::string_view name) const {
  if (!StaysInside(name)) {
    Log::Write("refused the file name \"" + std::string(name) + "\": it must stay inside " + root_.string());
    return std::nullopt;
  }
  return root_ / name;
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
  const auto path = resolve(name);
  if (!path) {
    return std::nullopt;
  }
  return AtomicFile::Read(*path);
}

bool DataFolder::write(std::string_view name, std::string_view contents) const {
  const auto path = resolve(name);
  if (!path) {
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(path->parent_path(), error);
  // create_directories() also returns false for a folder that already exists, so the error code is
  // what tells failure.
  if (error) {
    Log::Write("could not create " + path->parent_path().string() + ": " + error.message());
    return false;
  }
  return AtomicFile::Write(*path, contents);
}

bool DataFolder::holds(std::string_view name) const {
  const auto path = resolve(name);
  std::error_code error;
  // symlink_status() looks at the link itself, so a link to nothing still counts as taken.
  return path && std::filesystem::exists(std::filesystem::symlink_status(*path, error));
}

std::optional<std::string> DataFolder::setAside(std::string_view name) const {
  const auto path = resolve(name);
  if (!path) {
    return std::nullopt;
  }
  // Built from the whole name, so a file in a subfolder stays there and the result can be passed
  // to read().
  const std::string base = std::string(name) + "." + UtcStamp();
  std::string aside = base + ".bad";
  // Renaming onto an existing file would replace it, so a second one within the same second gets a
  // number: "lives.2026-12-25T031500Z.bad", then "lives.2026-12-25T031500Z-2.bad".
  for (int n = 2; holds(aside); ++n) {
    aside = base + "-" + std::to_string(n) + ".bad";
  }
  std::error_code error;
  std::filesystem::rename(*path, root_ / aside, error);
  if (error) {
    Log::Write("could not set " + path->string() + " aside: " + error.message());
    return std::nullopt;
  }
  return aside;
}

}  // namespace zapt
