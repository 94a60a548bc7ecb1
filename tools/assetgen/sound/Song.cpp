/*
 * Reads a song from JSON, checks it and lays it out as a flat list of timed MIDI notes. Channels
 * are parsed first, then patterns, then sections, because each stage looks up names in the ones
 * before. Grid text becomes events timed in beats, and chains are expanded into ordinary patterns,
 * so later steps see a single kind. Song::notes then repeats the patterns through each section.
 * Bad input throws with the place named where it is known, and the playback code relies on those
 * checks.
 */
#include "Song.hpp"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

#include "NotePattern.hpp"

namespace assetgen {
namespace {

using nlohmann::json;

constexpr int DRUM_CHANNEL = 9;  // General MIDI plays its drum kits on the tenth channel

const std::map<std::string, int>& drumKeys() {
  static const std::map<std::string, int> keys = {
      {"kick", 36},    {"rim", 37},    {"snare", 38}, {"clap", 39},       {"snare2", 40},  {"tomLow", 41},
      {"hat", 42},     {"tomMid", 45}, {"pedal", 44}, {"open", 46},       {"tomHigh", 48}, {"crash", 49},
      {"ride", 51},    {"china", 52},  {"bell", 53},  {"tambourine", 54}, {"splash", 55},  {"cowbell", 56},
      {"crash2", 57},  {"bongo", 60},  {"conga", 63}, {"timbale", 65},    {"agogo", 67},   {"shaker", 70},
      {"whistle", 72}, {"guiro", 74},  {"clave", 75}, {"block", 76},      {"triangle", 81}};
  return keys;
}

[[noreturn]] void fail(const std::string& what) { throw std::invalid_argument(what); }

// Every key of `object` must be one of `allowed`: a typo in the note data is an error, not silence.
void checkKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
  // Tested first, because items() also walks arrays, with their indexes as keys.
  if (!object.is_object()) fail(where + ": expected an object");
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      fail(where + ": unknown key '" + key + "'");
  }
}

// An absent key takes `fallback`; a value out of range is an error and is not clamped.
int midiValue(const json& object, const char* key, int fallback, const std::string& where) {
  const int value = object.value(key, fallback);
  if (value < 0 || value > 127) fail(where + ": " + key + " must be 0 to 127");
  return value;
}

std::map<std::string, SongChannel> parseChannels(const json& channels) {
  std::map<std::string, SongChannel> out;
  int next = 0;
  // JSON objects iterate in name order here, so channel numbers follow the sorted names and not
  // the order in the file.
  for (const auto& [name, settings] : channels.items()) {
    const std::string where = "channel " + name;
    checkKeys(settings, {"program", "drums", "volume", "pan", "reverb", "transpose"}, where);
    SongChannel c;
    c.drums = settings.value("drums", false);
    // Melodic channels step over the drum channel: the first nine get 0 to 8, the tenth gets 10.
    // That leaves room for 15, and a sixteenth throws.
    if (!c.drums && next == DRUM_CHANNEL) ++next;
    if (!c.drums && next > 15) fail("too many channels");
    c.midiChannel = c.drums ? DRUM_CHANNEL : next++;
    c.program = midiValue(settings, "program", 0, where);
    c.volume = midiValue(settings, "volume", 100, where);
    c.pan = midiValue(settings, "pan", 64, where);
    c.reverb = midiValue(settings, "reverb", 40, where);
    c.transpose = settings.value("transpose", 0);
    out.emplace(name, c);
  }
  // Two drum channels would share one MIDI channel and overwrite each other's program, volume and
  // pan.
  if (std::count_if(out.begin(), out.end(), [](const auto& c) { return c.second.drums; }) > 1)
    fail("only one drum channel");
  return out;
}

// The message names just the drum; parseGrid catches it and puts the pattern's name in front.
int drumKey(const std::string& name) {
  const auto it = drumKeys().find(name);
  if (it == drumKeys().end()) fail("unknown drum '" + name + "'");
  return it->second;
}

// Long lines may be written as an array of strings, read as one line.
std::string joinedText(const json& text) {
  if (text.is_string()) return text.get<std::string>();
  std::string joined;
  // The added space keeps the last token of one string from running into the first of the next;
  // drum lines ignore it.
  for (const auto& part : text) joined += part.get<std::string>() + ' ';
  return joined;
}

// Turns grid lines into timed events: velocity from the accents, the gate, and swing on off-steps.
std::vector<PatternEvent> toEvents(const std::vector<PatternLine>& lines, double beatsPerStep, int velocity,
                                   double gate, double swing) {
  std::vector<PatternEvent> events;
  for (const PatternLine& line : lines) {
    for (const PatternNote& n : line.notes) {
      // Odd steps come late by a share of a step. With four steps to a beat and a swing of 0.5,
      // step 1 moves from beat 0.25 to 0.375. The limit of 0.5 in parseSong keeps it ahead of step
      // 2.
      const double late = n.step % 2 == 1 ? swing * beatsPerStep : 0.0;
      // A velocity of 90 becomes 110 when accented and 62 when soft. The lower bound is 1 because
      // MIDI reads a note-on with velocity 0 as a note-off.
      const int accented = std::clamp(velocity + (n.accent > 0 ? 20 : n.accent < 0 ? -28 : 0), 1, 127);
      // The gate shortens the sounding length but not the grid: four quarter-beat steps at 0.9
      // sound for 0.9 beats, which leaves a small gap before the next note.
      events.push_back({n.step * beatsPerStep + late, n.steps * beatsPerStep * gate, n.key, accented});
    }
  }
  return events;
}

SongPattern parseGrid(const std::string& where, const json& settings, const Song& song, bool drums) {
  checkKeys(settings, {"channel", "notes", "hits", "steps", "velocity", "gate"}, where);
  const int stepsPerBeat = settings.value("steps", 4);
  if (stepsPerBeat < 1) fail(where + ": steps must be positive");
  // Four steps to a beat and four beats to a bar make the 16 steps against which bar lines are
  // checked.
  const int stepsPerBar = stepsPerBeat * song.beatsPerBar;
  std::vector<PatternLine> lines;
  try {
    if (drums) {
      // Each drum has its own line, and all of them start at step 0 and sound together.
      for (const auto& [drum, text] : settings.at("hits").items())
        lines.push_back(parseHits(joinedText(text), drumKey(drum), stepsPerBar));
    } else {
      lines.push_back(parseNotes(joinedText(settings.at("notes")), stepsPerBar));
    }
  } catch (const std::exception& e) {
    // Parser errors know only the token, so they are thrown again with the pattern's name.
    fail(where + ": " + e.what());
  }
  // Drum lines run side by side, so the first one's length stands for the pattern and the others
  // must match it. A melodic pattern has one line.
  const int steps = lines.empty() ? 0 : lines.front().steps;
  for (const PatternLine& line : lines)
    if (line.steps != steps) fail(where + ": its drum lines differ in length");
  // Whole bars let patterns repeat and chain on bar lines. Refusing an empty pattern also matters
  // to addPart, whose loop moves on by the pattern's length and would never end at zero.
  if (steps == 0 || steps % stepsPerBar != 0) fail(where + ": not a whole number of bars");
  SongPattern p;
  p.channel = settings.at("channel").get<std::string>();
  p.bars = steps / stepsPerBar;
  p.events = toEvents(lines, 1.0 / stepsPerBeat, midiValue(settings, "velocity", 90, where),
                      settings.value("gate", 0.9), song.swing);
  return p;
}

// "beatA*3" is beatA three times over.
std::pair<std::string, int> chainLink(const std::string& link, const std::string& where) {
  const std::size_t star = link.find('*');
  if (star == std::string::npos) return {link, 1};
  int times = 0;
  const char* end = link.data() + link.size();
  const auto [stop, error] = std::from_chars(link.data() + star + 1, end, times);
  // "beatA*", "beatA*2x" and "beatA*0" all end here.
  if (error != std::errc() || stop != end || times < 1) fail(where + ": bad repeat in '" + link + "'");
  return {link.substr(0, star), times};
}

// Copies the events of each link, shifted to its place, into one long pattern. Only patterns
// already stored in `song` can be linked.
SongPattern parseChain(const std::string& where, const json& settings, const json& patterns,
                       const Song& song) {
  checkKeys(settings, {"channel", "chain"}, where);
  SongPattern p;
  p.channel = settings.at("channel").get<std::string>();
  p.bars = 0;
  for (const std::string& link : settings.at("chain").get<std::vector<std::string>>()) {
    const auto [name, times] = chainLink(link, where);
    const auto part = song.patterns.find(name);
    if (part == song.patterns.end()) fail(where + ": unknown pattern '" + name + "'");
    // Chains are stored as they are read, so one with an earlier name would be found above; this
    // test rejects it whatever the order. A chain not yet stored is reported as unknown.
    if (patterns.at(name).contains("chain")) fail(where + ": '" + name + "' is a chain itself");
    // A pattern carries a single channel, so the links have to agree on it.
    if (part->second.channel != p.channel) fail(where + ": '" + name + "' is on another channel");
    for (int t = 0; t < times; ++t) {
      // `p.bars` counts the bars laid down so far: in 4/4, the second round of a two-bar pattern
      // is shifted by 8 beats.
      const double offset = static_cast<double>(p.bars) * song.beatsPerBar;
      for (PatternEvent e : part->second.events) {
        e.beat += offset;
        p.events.push_back(e);
      }
      p.bars += part->second.bars;
    }
  }
  if (p.bars == 0) fail(where + ": empty chain");
  return p;
}

void parsePatterns(const json& patterns, Song& song) {
  // Chains refer to the plain patterns, so those come first.
  for (bool chains : {false, true}) {
    for (const auto& [name, settings] : patterns.items()) {
      if (settings.contains("chain") != chains) continue;
      const std::string where = "pattern " + name;
      // The channel decides whether the text is read as drum hits or as notes, so it is looked up
      // before the grid is parsed.
      const auto channel = song.channels.find(settings.at("channel").get<std::string>());
      if (channel == song.channels.end()) fail(where + ": unknown channel");
      song.patterns.emplace(name, chains ? parseChain(where, settings, patterns, song)
                                         : parseGrid(where, settings, song, channel->second.drums));
    }
  }
}

SongSection parseSection(const json& settings, const Song& song, std::size_t index) {
  // `index` counts from zero, the message from one.
  const std::string where = "section " + std::to_string(index + 1);
  checkKeys(settings, {"bars", "transpose", "play", "name"}, where);
  SongSection s;
  s.bars = settings.at("bars").get<int>();
  if (s.bars < 1) fail(where + ": bars must be positive");
  s.transpose = settings.value("transpose", 0);
  for (const std::string& entry : settings.at("play").get<std::vector<std::string>>()) {
    // "riff" plays on the pattern's own channel; "riff@lead" plays the same notes on channel
    // "lead".
    const std::size_t at = entry.find('@');
    SectionPart part{entry.substr(0, at), ""};
    const auto pattern = song.patterns.find(part.pattern);
    if (pattern == song.patterns.end()) fail(where + ": unknown pattern '" + part.pattern + "'");
    part.channel = at == std::string::npos ? pattern->second.channel : entry.substr(at + 1);
    const auto channel = song.channels.find(part.channel);
    if (channel == song.channels.end()) fail(where + ": unknown channel '" + part.channel + "'");
    // A key picks an instrument on the drum channel and a pitch on the others, so a pattern cannot
    // move between the two kinds.
    if (channel->second.drums != song.channels.at(pattern->second.channel).drums)
      fail(where + ": '" + entry + "' mixes drums and notes");
    s.play.push_back(part);
  }
  return s;
}

// Adds the notes of the part's pattern, repeated to fill the section from `firstBeat`; the section's end cuts
// off whatever would run past it.
void addPart(std::vector<MidiNote>& out, const Song& song, const SectionPart& part,
             const SongSection& section, double firstBeat) {
  // Neither lookup can miss for a song from parseSong, because parseSection has checked both
  // names.
  const SongPattern& pattern = song.patterns.at(part.pattern);
  const SongChannel& channel = song.channels.at(part.channel);
  const double patternBeats = static_cast<double>(pattern.bars) * song.beatsPerBar;
  const double sectionBeats = static_cast<double>(section.bars) * song.beatsPerBar;
  // Transposing a drum key would swap the drum for another one, so drums ignore both shifts.
  const int transpose = channel.drums ? 0 : section.transpose + channel.transpose;
  // In 4/4, a two-bar pattern in a five-bar section starts at beats 0, 8 and 16, and the third
  // round is cut at beat 20.
  for (double repeat = 0.0; repeat < sectionBeats; repeat += patternBeats) {
    for (const PatternEvent& e : pattern.events) {
      const double start = repeat + e.beat;
      // Later events may still fit, so this does not leave the loop: events are grouped by drum
      // line, not sorted by time.
      if (start >= sectionBeats) continue;
      // A note that would cross the section's end is shortened to stop there. Keys pushed outside
      // MIDI's range by transposing are held at its nearest end.
      out.push_back({firstBeat + start, std::min(e.beats, sectionBeats - start), channel.midiChannel,
                     std::clamp(e.key + transpose, 0, 127), e.velocity});
    }
  }
}

}  // namespace

// Counts the sections' bars alone; the tail is not part of it.
int Song::bars() const {
  return std::accumulate(sections.begin(), sections.end(), 0,
                         [](int sum, const SongSection& s) { return sum + s.bars; });
}

std::vector<MidiNote> Song::notes() const {
  std::vector<MidiNote> out;
  double beat = 0.0;
  for (const SongSection& section : sections) {
    for (const SectionPart& part : section.play) addPart(out, *this, part, section, beat);
    // Moves on by the section's own length, whatever its parts play, so a section with an empty
    // play list is a rest.
    beat += static_cast<double>(section.bars) * beatsPerBar;
  }
  // Parts are added one after another, each from the section's start, so the list has to be put in
  // time order. The stable sort keeps notes on the same beat in play order, which makes the result
  // repeatable.
  std::stable_sort(out.begin(), out.end(),
                   [](const MidiNote& a, const MidiNote& b) { return a.beat < b.beat; });
  return out;
}

Song parseSong(const json& json) {
  checkKeys(json, {"title", "tempo", "meter", "loop", "tail", "swing", "channels", "patterns", "sections"},
            "song");
  Song song;
  song.title = json.value("title", "");
  // Tempo, channels, patterns and sections are required, and at() throws without them; the other
  // settings have defaults.
  song.tempo = json.at("tempo").get<double>();
  song.beatsPerBar = json.value("meter", 4);
  song.loop = json.value("loop", false);
  song.tail = json.value("tail", 2.0);
  song.swing = json.value("swing", 0.0);
  if (song.tempo < 20.0 || song.tempo > 400.0) fail("tempo must be 20 to 400");
  // A meter of at least 1 keeps the bar length above zero, which the bar-line checks divide by.
  if (song.beatsPerBar < 1 || song.tail < 0.0 || song.swing < 0.0 || song.swing > 0.5)
    fail("meter, tail or swing out of range");
  // This order must stay: patterns look up their channels, and sections look up both.
  song.channels = parseChannels(json.at("channels"));
  parsePatterns(json.at("patterns"), song);
  const auto& sections = json.at("sections");
  for (std::size_t i = 0; i < sections.size(); ++i)
    song.sections.push_back(parseSection(sections[i], song, i));
  if (song.sections.empty()) fail("a song needs at least one section");
  return song;
}

}  // namespace assetgen
