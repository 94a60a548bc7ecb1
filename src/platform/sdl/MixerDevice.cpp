#include "platform/sdl/MixerDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/services/Log.hpp"

namespace zapt {

namespace {
constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(std::string("No audio device, running silent: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    Log::Write(std::string("No audio device, running silent: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::~MixerDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace zapt
