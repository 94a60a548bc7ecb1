/*
 * Renders the tracks on a pool of threads that draw from one shared atomic index. A failed track
 * doesn't stop the others: the first exception is kept and rethrown after the joins, because one
 * escaping a thread would end the program.
 */
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "../Generators.hpp"
#include "MusicTrack.hpp"
#include "SongRenderer.hpp"

namespace assetgen {

// Tracks are independent, so each worker takes the next one until none is left.
void generateMusic(const Paths& paths) {
  const auto sources = musicSources(paths.source);
  SongRenderer::prepareLibrary();
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (std::size_t i = next++; i < sources.size(); i = next++) {
      try {
        renderTrack(sources[i], paths.resources, ASSETGEN_SOUNDFONT);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  // hardware_concurrency may return 0, so at least one worker is started.
  const std::size_t workers =
      std::max<std::size_t>(1, std::min<std::size_t>(std::thread::hardware_concurrency(), sources.size()));
  std::vector<std::thread> pool;
  for (std::size_t w = 0; w < workers; ++w) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen
