#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace zapt::testing {

// A fresh empty folder under the system's temporary folder, removed with everything in it when the
// object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void put(std::string_view name, std::string_view contents) const;
  std::string contents(std::string_view name) const;
  // The names directly inside the folder.
  std::set<std::string> names() const;

 private:
  std::filesystem::path path_;
};

}  // namespace zapt::testing
