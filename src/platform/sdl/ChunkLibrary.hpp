#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <string>

struct Mix_Chunk;

namespace zapt {

// Sound files decoded once into memory for SDL_mixer. Short ones decode at once; long ones (the
// music) on a worker thread, so the frame that starts a level's or a boss's music does not stall.
class ChunkLibrary {
 public:
  // Files larger than this decode in the background.
  static constexpr std::uintmax_t BACKGROUND_BYTES = 512 * 1024;

  ChunkLibrary() = default;
  ChunkLibrary(const ChunkLibrary&) = delete;
  ChunkLibrary& operator=(const ChunkLibrary&) = delete;
  // Waits for decoding still under way.
  ~ChunkLibrary();

  // The decoded sound; null while it is still decoding, or when it cannot be (logged once).
  Mix_Chunk* get(const std::filesystem::path& file);
  bool decoding(const std::filesystem::path& file) const;

 private:
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };
  struct Entry {
    Mix_Chunk* chunk = nullptr;
    std::future<Decoded> pending;
  };
  static Decoded decode(const std::filesystem::path& file);
  static Mix_Chunk* settle(const std::filesystem::path& file, Decoded decoded);

  std::map<std::filesystem::path, Entry> entries_;
};

}  // namespace zapt
