/*
 * Keeps one entry per file path, with either a chunk or a decode still pending. The first `get`
 * starts the decoding, and a later `get` collects a finished background result. Chunks belong to
 * the library and are freed in its destructor.
 */
#include "platform/sdl/ChunkLibrary.hpp"

#include <SDL_mixer.h>

#include "engine/services/Log.hpp"

namespace zapt {

ChunkLibrary::~ChunkLibrary() {
  for (auto& [file, entry] : entries_) {
    // A result nobody collected still holds a chunk, which would leak if it were not taken here.
    if (entry.pending.valid()) entry.chunk = entry.pending.get().chunk;
    Mix_FreeChunk(entry.chunk);
  }
}

ChunkLibrary::Decoded ChunkLibrary::decode(const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  // SDL keeps its error text per thread, so it travels back with the result.
  return Decoded{chunk, chunk ? std::string() : std::string(Mix_GetError())};
}

Mix_Chunk* ChunkLibrary::settle(const std::filesystem::path& file, Decoded decoded) {
  if (!decoded.chunk) Log::Write("Cannot load sound " + file.string() + ": " + decoded.error);
  return decoded.chunk;
}

Mix_Chunk* ChunkLibrary::get(const std::filesystem::path& file) {
  if (auto it = entries_.find(file); it != entries_.end()) {
    Entry& entry = it->second;
    // The zero wait only asks whether the worker is done. Taking the result empties the future, so
    // a failure is logged once.
    if (entry.pending.valid() &&
        entry.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      entry.chunk = settle(file, entry.pending.get());
    }
    return entry.chunk;
  }
  Entry& entry = entries_[file];
  std::error_code unknown;
  // On an error file_size returns the largest value, so `unknown` is tested after it and sends the
  // file to the immediate decode.
  if (std::filesystem::file_size(file, unknown) > BACKGROUND_BYTES && !unknown) {
    entry.pending = std::async(std::launch::async, decode, file);
  } else {
    entry.chunk = settle(file, decode(file));
  }
  return entry.chunk;
}

// Stays true after the worker finishes, until a `get` collects the result.
bool ChunkLibrary::decoding(const std::filesystem::path& file) const {
  const auto it = entries_.find(file);
  return it != entries_.end() && it->second.pending.valid();
}

}  // namespace zapt
