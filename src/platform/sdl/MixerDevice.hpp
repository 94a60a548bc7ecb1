#pragma once
#include <memory>

namespace zapt {

// The sound device, opened through SDL_mixer for as long as this object lives.
class MixerDevice {
 public:
  static constexpr int CHANNELS = 32;

  // Null when there is no device to play on: that is logged in one line, and the game runs silent.
  static std::unique_ptr<MixerDevice> open();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;
  ~MixerDevice();

 private:
  MixerDevice() = default;
};

}  // namespace zapt
