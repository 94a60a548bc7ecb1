/*
 * Plays sources through mixer channels and keeps each source's place in its clip by the
 * performance counter, not by asking the mixer. A voice's own clip runs in passes: starting one
 * records when and where it began, and update notices that its sound has ended and either starts
 * the next pass or retires the voice. Calls that change a voice go through the serial check first,
 * since its channel may have passed to another sound. The device must be open before construction,
 * as its format and channel count are read once there.
 */
#include "platform/sdl/MixerAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"

namespace zapt {

MixerAudioBackend::MixerAudioBackend() {
  int rate = 0;
  Uint16 format = 0;
  int outputs = 0;
  if (Mix_QuerySpec(&rate, &format, &outputs) != 0) {
    sampleRate_ = rate;
    // Bytes in one sample across all outputs: two outputs of 16 bits give 4.
    frameBytes_ = outputs * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  }
  // Passing -1 only asks for the channel count. Serial 0 marks a channel not yet used, as
  // numbering starts at 1.
  channelSerial_.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels are halted before the tails, and then the shared chunks, are released.
  Mix_HaltChannel(-1);
  for (auto& [source, voice] : voices_) Mix_FreeChunk(voice.tail);
}

double MixerAudioBackend::seconds(const Mix_Chunk& chunk) const {
  // At 4 bytes a frame and 44100 Hz, 176400 bytes last one second.
  return static_cast<double>(chunk.alen) / frameBytes_ / sampleRate_;
}

float MixerAudioBackend::gain(const Voice& voice, float scale) {
  return voice.mute ? 0.0f : std::clamp(voice.volume * scale, 0.0f, 1.0f);
}

MixerAudioBackend::Sound MixerAudioBackend::startSound(Mix_Chunk* chunk, int loops, float volume) {
  // The volume goes on before the sound starts, so no buffer plays at a channel's old volume.
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0 || channel >= static_cast<int>(channelSerial_.size())) return {};
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, loops) != channel) return {};
  // Overwriting the number here is what makes an earlier holder of this channel no longer live.
  channelSerial_[channel] = nextSerial_;
  return Sound{channel, nextSerial_++};
}

bool MixerAudioBackend::live(const Sound& sound) const {
  // The channel test comes first because -1 must not index the serials. A paused channel still
  // counts as playing.
  return sound.channel >= 0 && channelSerial_[sound.channel] == sound.serial && Mix_Playing(sound.channel);
}

template <class F>
void MixerAudioBackend::forEachLive(Voice& voice, F&& act) {
  if (live(voice.own)) act(voice.own);
  for (Sound& shot : voice.oneShots) {
    if (live(shot)) act(shot);
  }
}

void MixerAudioBackend::stopOwn(Voice& voice) {
  // The channel must stop before its tail is freed. All of this does nothing on a voice with no
  // sound.
  if (live(voice.own)) Mix_HaltChannel(voice.own.channel);
  voice.own = {};
  Mix_FreeChunk(voice.tail);
  voice.tail = nullptr;
}

void MixerAudioBackend::startOwn(Voice& voice, double position) {
  stopOwn(voice);
  voice.endless = false;
  voice.passStart = SDL_GetPerformanceCounter();
  voice.passFrom = std::max(position, 0.0);
  // A paused voice restarts its pause along with its pass, so its position stays at the new place
  // until resume.
  if (voice.paused) voice.pausedAt = voice.passStart;
  // A clip still decoding keeps its pass in time all the same; startDecoded takes it up.
  if (!voice.whole) return;
  voice.passFrom = std::min(voice.passFrom, seconds(*voice.whole));
  // Flooring to whole sample frames before multiplying keeps the channels aligned: 1.5 s at 44100
  // Hz and 4 bytes gives 66150 frames, byte 264600.
  const auto offset =
      static_cast<Uint32>(std::floor(voice.passFrom * sampleRate_)) * static_cast<Uint32>(frameBytes_);
  // The mixer repeats the whole chunk it was given, so looping a tail would repeat only the tail.
  // A looping clip begun part-way plays out once, and endPass then starts the endless pass.
  voice.endless = voice.loop && offset == 0;
  if (offset == 0) {
    voice.own = startSound(voice.whole, voice.endless ? -1 : 0, gain(voice, 1));
  } else if (offset < voice.whole->alen) {
    // The tail points into the shared clip's samples without copying them, so the clip must
    // outlive it. At the exact end no sound starts, and the next update ends the pass.
    voice.tail = Mix_QuickLoad_RAW(voice.whole->abuf + offset, voice.whole->alen - offset);
    voice.own = startSound(voice.tail, 0, gain(voice, 1));
  }
  if (voice.paused && live(voice.own)) Mix_Pause(voice.own.channel);
}

double MixerAudioBackend::position(const Voice& voice) const {
  const std::uint64_t now = voice.paused ? voice.pausedAt : SDL_GetPerformanceCounter();
  const double run =
      static_cast<double>(now - voice.passStart) / static_cast<double>(SDL_GetPerformanceFrequency());
  // Only a clip looping by itself comes round again within one pass.
  const double length = voice.whole ? seconds(*voice.whole) : 0;
  // Five seconds into an endless 2 s clip gives 1.
  return voice.endless && length > 0 ? std::fmod(voice.passFrom + run, length) : voice.passFrom + run;
}

void MixerAudioBackend::play(SourceId source, const AudioClip& clip, double position, bool loop) {
  Voice& voice = voices_[source];
  voice.file = clip.file();
  voice.whole = chunks_.get(voice.file);
  // A clip neither decoded nor decoding leaves the voice active but silent, and the next update
  // retires it.
  voice.waiting = !voice.whole && chunks_.decoding(voice.file);
  voice.loop = loop;
  voice.paused = false;
  voice.active = true;
  startOwn(voice, position);
}

void MixerAudioBackend::pause(SourceId source) {
  Voice& voice = voices_[source];
  if (voice.paused) return;
  voice.paused = true;
  voice.pausedAt = SDL_GetPerformanceCounter();
  forEachLive(voice, [](const Sound& sound) { Mix_Pause(sound.channel); });
}

void MixerAudioBackend::resume(SourceId source) {
  Voice& voice = voices_[source];
  if (!voice.paused) return;
  voice.paused = false;
  // Moving the start forward by the length of the pause leaves the paused time out of the
  // position.
  voice.passStart += SDL_GetPerformanceCounter() - voice.pausedAt;
  forEachLive(voice, [](const Sound& sound) { Mix_Resume(sound.channel); });
}

void MixerAudioBackend::stop(SourceId source) {
  Voice& voice = voices_[source];
  forEachLive(voice, [](const Sound& sound) { Mix_HaltChannel(sound.channel); });
  voice.oneShots.clear();
  stopOwn(voice);
  voice.active = false;
  voice.waiting = false;
  voice.paused = false;
}

void MixerAudioBackend::seek(SourceId source, double position) {
  Voice& voice = voices_[source];
  if (voice.active) startOwn(voice, position);
}

void MixerAudioBackend::setLoop(SourceId source, bool loop) {
  Voice& voice = voices_[source];
  if (voice.loop == loop) return;
  voice.loop = loop;
  // A clip looping by itself cannot be told to stop at the end of this pass: the rest of the pass
  // is played on its own instead. Turning a loop on waits for the pass to end (update).
  if (!loop && voice.active && voice.endless) startOwn(voice, position(voice));
}

void MixerAudioBackend::playOneShot(SourceId source, const AudioClip& clip, float volumeScale) {
  Voice& voice = voices_[source];
  // Ended shots are dropped here, so the list does not grow with each shot played.
  std::erase_if(voice.oneShots, [this](const Sound& shot) { return !live(shot); });
  // A long clip still decoding misses this one-shot.
  Sound shot = startSound(chunks_.get(clip.file()), 0, gain(voice, volumeScale));
  if (shot.channel < 0) return;
  shot.scale = volumeScale;
  if (voice.paused) Mix_Pause(shot.channel);
  voice.oneShots.push_back(shot);
}

void MixerAudioBackend::setVolume(SourceId source, float volume) {
  Voice& voice = voices_[source];
  // The volume is stored even when nothing sounds, and later starts take it up.
  voice.volume = volume;
  forEachLive(voice, [&voice](const Sound& sound) {
    Mix_Volume(sound.channel, static_cast<int>(std::lround(gain(voice, sound.scale) * MIX_MAX_VOLUME)));
  });
}

void MixerAudioBackend::setMute(SourceId source, bool mute) {
  Voice& voice = voices_[source];
  voice.mute = mute;
  // Setting the same volume again pushes the new gain to the live channels; the stored volume
  // survives the mute.
  setVolume(source, voice.volume);
}

void MixerAudioBackend::startDecoded(Voice& voice) {
  voice.whole = chunks_.get(voice.file);
  if (voice.whole) {
    voice.waiting = false;
    // The pass has been timed since play was called. If a 3 s clip is ready after 5 s, startOwn
    // limits the place to 3, nothing sounds, and a later update loops or ends it.
    startOwn(voice, position(voice));
  } else if (!chunks_.decoding(voice.file)) {
    voice.waiting = false;
    voice.active = false;
  }
}

void MixerAudioBackend::endPass(Voice& voice) {
  if (voice.loop && voice.whole) {
    startOwn(voice, 0);
  } else {
    stopOwn(voice);
    voice.active = false;
  }
}

void MixerAudioBackend::update() {
  for (auto& [source, voice] : voices_) {
    if (voice.waiting) {
      // A voice paused at its clip's end has no live sound, yet its pass must not end until it is
      // resumed.
      startDecoded(voice);
    } else if (voice.active && !voice.paused && !live(voice.own)) {
      endPass(voice);
    }
  }
}

bool MixerAudioBackend::sounding(SourceId source) const {
  const auto it = voices_.find(source);
  return it != voices_.end() && live(it->second.own);
}

int MixerAudioBackend::oneShotsSounding(SourceId source) const {
  const auto it = voices_.find(source);
  if (it == voices_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.oneShots.begin(), it->second.oneShots.end(),
                                        [this](const Sound& shot) { return live(shot); }));
}

}  // namespace zapt
