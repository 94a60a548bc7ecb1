#pragma once
#include <memory>
#include <string>

namespace zapt {

// SDL with its image and font libraries, started for as long as this object lives. Audio has its
// own start (MixerDevice), because a missing sound device must never stop the game.
class SdlSystem {
 public:
  enum class Video { Window, None };

  // Null when SDL cannot start; `problem` then says why (for Video::Window, usually no display).
  static std::unique_ptr<SdlSystem> start(Video video, std::string& problem);
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;
  ~SdlSystem();

 private:
  SdlSystem() = default;
};

}  // namespace zapt
