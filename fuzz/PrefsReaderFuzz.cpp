// The preferences reader: any bytes as prefs.json. It must give a store (possibly empty), never fail.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/services/PrefsStore.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The process id in the name keeps fuzzers running side by side out of each other's folder.
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quorl-fuzz-prefs-" + std::to_string(::getpid()));
  // Each input starts from an empty folder, so a result never depends on the input before it.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The temporary stream closes at this statement's end, before the store opens.
  std::ofstream(folder / zapt::PrefsStore::FILE_NAME, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  zapt::PrefsStore store{zapt::DataFolder(folder)};
  store.getInt("Level", 0);
  store.getString("Name", "");
  store.setInt("Level", 1);
  std::filesystem::remove_all(folder);
  return 0;
}
