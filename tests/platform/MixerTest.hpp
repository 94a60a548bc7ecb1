#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "platform/TempFolder.hpp"
#include "platform/sdl/MixerDevice.hpp"
#include "platform/sdl/SdlSystem.hpp"

namespace zapt::testing {

// SDL with no video and the sound device opened on SDL's dummy driver, which plays to nowhere in
// real time; plus a folder for sound files written by the test.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string problem;
    system_ = SdlSystem::start(SdlSystem::Video::None, problem);
    ASSERT_TRUE(system_) << problem;
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    device_ = MixerDevice::open();
    ASSERT_TRUE(device_) << "the dummy sound driver did not open";
  }
  void TearDown() override {
    device_.reset();
    system_.reset();
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
  }

  // A 16-bit stereo WAV of a quiet tone, `seconds` long.
  std::filesystem::path writeWav(const std::string& name, double seconds) const {
    const int rate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 4;
    std::ofstream out(folder_ / name, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
      const auto sample = static_cast<std::int16_t>(2000 * std::sin(i * 0.05));
      u16(static_cast<std::uint16_t>(sample));
      u16(static_cast<std::uint16_t>(sample));
    }
    return folder_ / name;
  }
  const TempFolder& folder() const { return folder_; }

 private:
  std::unique_ptr<SdlSystem> system_;
  std::unique_ptr<MixerDevice> device_;
  TempFolder folder_;
};

}  // namespace zapt::testing
