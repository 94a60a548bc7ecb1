#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/video/VideoDecoder.hpp"

namespace zapt {

// The video module (FFmpeg and the libraries it pulls in), loaded when the first clip opens, so a
// run that plays no clip starts without it. Without the module a clip opens as nothing, logged like
// any clip that cannot be read.
class VideoLibrary {
 public:
  explicit VideoLibrary(std::filesystem::path module) : module_(std::move(module)) {}

  // The module beside the running binary, where the build and an install both put it.
  static std::filesystem::path besideBinary();

  // A decoder of `clip`, or null with one log line saying why.
  std::unique_ptr<VideoDecoder> open(const std::filesystem::path& clip);

 private:
  // Loads the module the first time; empty when it is there, else why not.
  const std::string& load();

  std::filesystem::path module_;
  OpenVideoFunction open_ = nullptr;
  bool tried_ = false;
  std::string problem_;
};

}  // namespace zapt
