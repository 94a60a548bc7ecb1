/*
 * Brings up SDL's audio subsystem and then the mixer on top of it, and takes them down in reverse
 * order. When the mixer cannot open the device, the earlier steps are undone on the spot, since no
 * object exists whose destructor would do it.
 */
#include "platform/sdl/MixerDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/services/Log.hpp"

namespace zapt {

namespace {
constexpr int RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(std::string("No audio device, running silent: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_FRAMES) != 0) {
    Log::Write(std::string("No audio device, running silent: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(CHANNELS);
  return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::~MixerDevice() {
  // Channel -1 stands for all of them, so nothing is still playing when the device closes.
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace zapt
