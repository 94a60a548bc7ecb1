#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "platform/sdl/ChunkLibrary.hpp"

struct Mix_Chunk;

namespace zapt {

// The audio sources' sound through SDL_mixer, on an open MixerDevice. Each clip is decoded once into
// memory and shared; a long one still decoding starts, once ready, where the source has got to by
// then. A source plays its own clip on one channel and each one-shot on another; the mixer hands
// channels out again once a sound ends, so every start is numbered and a source only touches a
// channel while the number there is still its own.
class MixerAudioBackend : public AudioBackend {
 public:
  MixerAudioBackend();
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;
  ~MixerAudioBackend() override;

  void play(SourceId source, const AudioClip& clip, double position, bool loop) override;
  void pause(SourceId source) override;
  void resume(SourceId source) override;
  void stop(SourceId source) override;
  void seek(SourceId source, double position) override;
  void setLoop(SourceId source, bool loop) override;
  void playOneShot(SourceId source, const AudioClip& clip, float volumeScale) override;
  void setVolume(SourceId source, float volume) override;
  void setMute(SourceId source, bool mute) override;

  // Once a frame: clips that finished decoding start; a loop whose pass started part-way through
  // goes on from the clip's start.
  void update();

  // For checks: whether the source's own clip, or any of its one-shots, is sounding (or paused).
  bool sounding(SourceId source) const;
  int oneShotsSounding(SourceId source) const;

 private:
  struct Sound {
    int channel = -1;
    std::uint64_t serial = 0;
    float scale = 1;
  };
  struct Voice {
    std::filesystem::path file;  // the own clip's
    Mix_Chunk* whole = nullptr;  // the own clip, once decoded
    Mix_Chunk* tail = nullptr;   // the own clip from part-way through
    Sound own;
    bool active = false;   // play was called and neither stop nor the clip's end came since
    bool waiting = false;  // for the own clip to decode
    bool endless = false;  // `own` loops by itself
    bool loop = false;
    bool paused = false;
    bool mute = false;
    float volume = 1;
    std::uint64_t passStart = 0;  // performance counter when the pass began
    double passFrom = 0;          // seconds into the clip there
    std::uint64_t pausedAt = 0;
    std::vector<Sound> oneShots;
  };

  void startDecoded(Voice& voice);
  void endPass(Voice& voice);
  double seconds(const Mix_Chunk& chunk) const;
  void startOwn(Voice& voice, double position);
  void stopOwn(Voice& voice);
  Sound startSound(Mix_Chunk* chunk, int loops, float volume);
  bool live(const Sound& sound) const;
  template <class F>
  void forEachLive(Voice& voice, F&& act);
  double position(const Voice& voice) const;
  static float gain(const Voice& voice, float scale);

  ChunkLibrary chunks_;
  std::map<SourceId, Voice> voices_;
  std::vector<std::uint64_t> channelSerial_;
  std::uint64_t nextSerial_ = 1;
  int frameBytes_ = 4;
  int sampleRate_ = 44100;
};

}  // namespace zapt
