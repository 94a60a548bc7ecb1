#include "SongRenderer.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace assetgen {
namespace {

struct SettingsDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
using SettingsPtr = std::unique_ptr<fluid_settings_t, SettingsDeleter>;
using SynthPtr = std::unique_ptr<fluid_synth_t, SynthDeleter>;

struct Event {
  long frame;
  bool on;
  int channel;
  int key;
  int velocity;
};

void quietFluidSynth() {
  // FluidSynth's own messages are not ours to print: every failure that matters throws with its cause.
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
  });
}

SettingsPtr makeSettings() {
  SettingsPtr settings(new_fluid_settings());
  fluid_settings_t* s = settings.get();
  fluid_settings_setnum(s, "synth.sample-rate", SampleBuffer::SAMPLE_RATE);
  fluid_settings_setint(s, "synth.cpu-cores", 1);
  fluid_settings_setint(s, "synth.threadsafe-api", 0);
  fluid_settings_setint(s, "synth.polyphony", 64);
  fluid_settings_setint(s, "synth.chorus.active", 0);
  fluid_settings_setint(s, "synth.reverb.active", 1);
  fluid_settings_setnum(s, "synth.reverb.room-size", 0.55);
  fluid_settings_setnum(s, "synth.reverb.damp", 0.35);
  fluid_settings_setnum(s, "synth.reverb.width", 0.9);
  fluid_settings_setnum(s, "synth.reverb.level", 0.7);
  fluid_settings_setnum(s, "synth.gain", 0.35);
  return settings;
}

void setUpChannels(fluid_synth_t* synth, const Song& song) {
  for (const auto& [name, c] : song.channels) {
    if (fluid_synth_program_change(synth, c.midiChannel, c.program) != FLUID_OK)
      throw std::runtime_error("no instrument " + std::to_string(c.program) + " for channel " + name);
    fluid_synth_cc(synth, c.midiChannel, 7, c.volume);
    fluid_synth_cc(synth, c.midiChannel, 10, c.pan);
    fluid_synth_cc(synth, c.midiChannel, 91, c.reverb);
    fluid_synth_cc(synth, c.midiChannel, 93, 0);
  }
}

// Long enough for a released note and the reverb after it to fade out.
constexpr double RING_SECONDS = 4.0;

long toFrame(double beat, double framesPerBeat) { return std::lround(beat * framesPerBeat); }

// The note-ons and note-offs of `passes` back-to-back plays, each `passFrames` long, in time order
// with note-offs first on a shared frame, so a repeated key is struck again rather than cut. Notes
// released before `heardFrom` have died away by the part that is kept and are left out.
std::vector<Event> schedule(const Song& song, long passFrames, int passes, long heardFrom) {
  const double framesPerBeat = song.secondsPerBeat() * SampleBuffer::SAMPLE_RATE;
  std::vector<Event> events;
  for (const MidiNote& n : song.notes()) {
    for (int pass = 0; pass < passes; ++pass) {
      const long start = pass * passFrames + toFrame(n.beat, framesPerBeat);
      const long end = std::max(start + 1, pass * passFrames + toFrame(n.beat + n.beats, framesPerBeat));
      if (end < heardFrom) continue;
      events.push_back({start, true, n.channel, n.key, n.velocity});
      events.push_back({end, false, n.channel, n.key, 0});
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });
  return events;
}

void renderFrames(fluid_synth_t* synth, StereoAudio& out, long from, long to) {
  // FluidSynth takes an int count; long songs are fed in slices.
  constexpr long SLICE = 1 << 16;
  for (long at = from; at < to; at += SLICE) {
    const int n = static_cast<int>(std::min(SLICE, to - at));
    if (fluid_synth_write_float(synth, n, out.left.data() + at, 0, 1, out.right.data() + at, 0, 1) !=
        FLUID_OK)
      throw std::runtime_error("FluidSynth failed to render");
  }
}

}  // namespace

void SongRenderer::prepareLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    quietFluidSynth();
    const SettingsPtr settings = makeSettings();
    const SynthPtr synth(new_fluid_synth(settings.get()));
    if (!synth) throw std::runtime_error("cannot start FluidSynth");
  });
}

SongRenderer::SongRenderer(std::filesystem::path soundFont) : soundFont_(std::move(soundFont)) {}

StereoAudio SongRenderer::render(const Song& song) const {
  quietFluidSynth();
  const SettingsPtr settings = makeSettings();
  const SynthPtr synth(new_fluid_synth(settings.get()));
  if (!synth) throw std::runtime_error("cannot start FluidSynth");
  if (fluid_synth_sfload(synth.get(), soundFont_.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("cannot load the sound font " + soundFont_.string());
  setUpChannels(synth.get(), song);
  fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_LINEAR);

  const double songFrames = song.beats() * song.secondsPerBeat() * SampleBuffer::SAMPLE_RATE;
  // A loop plays twice and keeps the second pass, which starts with the first pass's ringing notes.
  // Its length is a whole number of blocks, so both passes put their notes on the same block grid.
  const long passFrames =
      song.loop ? std::max(BLOCK, std::lround(songFrames / BLOCK) * BLOCK) : std::lround(songFrames);
  const int passes = song.loop ? 2 : 1;
  const long total =
      song.loop ? 2 * passFrames : passFrames + std::lround(song.tail * SampleBuffer::SAMPLE_RATE);
  // Of a loop's first pass only the notes still ringing into the second matter, so the synth starts
  // at the first of them, on a block boundary to keep the grid.
  const long heardFrom = song.loop ? passFrames - std::lround(RING_SECONDS * SampleBuffer::SAMPLE_RATE) : 0;
  const std::vector<Event> events = schedule(song, passFrames, passes, heardFrom);

  StereoAudio out;
  out.left.assign(static_cast<std::size_t>(total), 0.0f);
  out.right.assign(static_cast<std::size_t>(total), 0.0f);
  long at = song.loop && !events.empty() ? events.front().frame / BLOCK * BLOCK : 0;
  for (const Event& e : events) {
    if (e.frame >= total) break;
    renderFrames(synth.get(), out, at, e.frame);
    at = std::max(at, e.frame);
    if (e.on)
      fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
    else
      fluid_synth_noteoff(synth.get(), e.channel, e.key);
  }
  renderFrames(synth.get(), out, at, total);
  if (song.loop) {
    out.left.erase(out.left.begin(), out.left.begin() + passFrames);
    out.right.erase(out.right.begin(), out.right.begin() + passFrames);
  }
  return out;
}

}  // namespace assetgen
