#pragma once
// A music track as composed in content/music/<name>.json: tempo, the instrument on each channel,
// patterns of notes or drum hits, and the sections that stack patterns bar by bar (see
// content/music/FORMAT.md). `notes()` flattens it into timed MIDI notes for the renderer.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace assetgen {

struct SongChannel {
  int midiChannel = 0;
  int program = 0;
  bool drums = false;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int transpose = 0;  // semitones added to every note, so one line can be doubled an octave up
};

struct PatternEvent {
  double beat;   // from the pattern's start, swing included
  double beats;  // how long the key is held
  int key;
  int velocity;
};

// A pattern is written as notes, as drum lines, or as a chain of other patterns of its channel.
struct SongPattern {
  std::string channel;
  std::vector<PatternEvent> events;
  int bars = 1;
};

// A pattern as a section plays it: on its own channel, or on another one ("tune@clarinet").
struct SectionPart {
  std::string pattern;
  std::string channel;
};

struct SongSection {
  int bars = 1;
  int transpose = 0;  // semitones, for the melodic patterns only
  std::vector<SectionPart> play;
};

struct MidiNote {
  double beat;
  double beats;
  int channel;
  int key;
  int velocity;
};

struct Song {
  std::string title;
  double tempo = 120.0;
  int beatsPerBar = 4;
  bool loop = false;   // rendered so that its end runs on into its start
  double tail = 2.0;   // seconds left after the last bar for the final notes to ring out
  double swing = 0.0;  // delays every off-beat step by this fraction of a step
  std::map<std::string, SongChannel> channels;
  std::map<std::string, SongPattern> patterns;
  std::vector<SongSection> sections;

  int bars() const;
  double beats() const { return static_cast<double>(bars()) * beatsPerBar; }
  double secondsPerBeat() const { return 60.0 / tempo; }
  // The notes of the whole arrangement, sorted by start.
  std::vector<MidiNote> notes() const;
};

// Throws std::invalid_argument for unknown keys, channels or patterns and bad note text.
Song parseSong(const nlohmann::json& json);

}  // namespace assetgen
