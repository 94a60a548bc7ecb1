// The lives file reader: any bytes as the lives file, read the way the hearts are built from it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/services/TextFile.hpp"
#include "game/player/Vida.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("quorl-fuzz-lives-" + std::to_string(::getpid()));
  static const zapt::DataFolder folder(root);
  std::filesystem::create_directories(root);
  std::ofstream(root / Vida::LIVES_FILE, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  zapt::TextFile::bind(&folder);
  if (const auto line = zapt::TextFile::ReadFirstLine(Vida::LIVES_FILE)) Vida::parseLives(*line);
  zapt::TextFile::Reset();
  return 0;
}
