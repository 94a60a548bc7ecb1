/*
 * Finds the video module, loads it once on demand and opens clips through the one function looked
 * up in it. The outcome of loading, good or bad, is kept for later clips, so a failed load is not
 * tried again.
 */
#include "platform/sdl/VideoLibrary.hpp"

#include <SDL.h>

#include "engine/services/Log.hpp"

namespace zapt {

std::filesystem::path VideoLibrary::besideBinary() {
  std::filesystem::path folder;
  if (char* base = SDL_GetBasePath()) {
    folder = base;
    SDL_free(base);
  }
  return folder / ZAPT_VIDEO_MODULE_NAME;
}

const std::string& VideoLibrary::load() {
  if (tried_) return problem_;
  tried_ = true;
  // The module stays loaded to the end of the process: its decoders may outlive this library.
  void* handle = SDL_LoadObject(module_.string().c_str());
  if (handle) open_ = reinterpret_cast<OpenVideoFunction>(SDL_LoadFunction(handle, VIDEO_MODULE_OPEN));
  if (!open_) problem_ = "no video decoding (" + std::string(SDL_GetError()) + ")";
  return problem_;
}

std::unique_ptr<VideoDecoder> VideoLibrary::open(const std::filesystem::path& clip) {
  // A copy, because the module may write this clip's own reason into it, while problem_ must keep
  // the outcome of loading.
  std::string problem = load();
  std::unique_ptr<VideoDecoder> decoder(open_ ? open_(clip.string().c_str(), problem) : nullptr);
  if (!decoder) Log::Write("Cannot open video " + clip.string() + ": " + problem);
  return decoder;
}

}  // namespace zapt
