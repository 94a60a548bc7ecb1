/*
 * Follows music from text to MIDI notes: key names become numbers, pattern strings become notes
 * placed in steps, and a song in JSON becomes one list of notes placed in beats. The song tests
 * start from the same small valid song, built anew for each use, and either read it as it is or
 * replace parts of it first. The refusal cases each set one value in that song and expect parsing
 * to throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "sound/NotePattern.hpp"
#include "sound/Song.hpp"

namespace assetgen {
namespace {

using nlohmann::json;

TEST(NoteNames, SpellMidiKeys) {
  // A key is 12 * (octave + 1) plus the semitone, so F#3 is 12 * 4 + 6 = 54. The accidental counts
  // after the octave and may cross into the next one: Cb4 is 59, a semitone under C4, and B#3 is
  // 60, the same key as C4.
  const std::pair<const char*, int> cases[] = {{"C4", 60},  {"A4", 69},  {"F#3", 54}, {"Bb5", 82},
                                               {"Cb4", 59}, {"B#3", 60}, {"C0", 12},  {"G9", 127}};
  for (const auto& [name, key] : cases) EXPECT_EQ(parseKey(name), key) << name;
  // G#9 is well spelled but would be 128, one past the highest MIDI key. The others break the
  // spelling: an unknown or lowercase letter, a missing octave, a stray character, two octave
  // digits or nothing at all.
  for (const char* bad : {"H4", "C", "C#", "Cx4", "C10", "c4", "G#9", ""})
    EXPECT_THROW(parseKey(bad), std::invalid_argument) << bad;
}

TEST(NotePattern, ReadsLengthsChordsRestsAndAccents) {
  // Bars are 8 steps here. C4 takes steps 0 to 2, the chord shares step 3, the rest covers 4 and
  // 5, and D5 takes 6 and 7, which brings the bar line to step 8. B4 and a rest of 7 fill the
  // second bar. A `!` gives accent 1 and a `?` gives -1.
  const PatternLine line = parseNotes("C4*3 E4+G4 .*2 D5*2! | B4? .*7 |", 8);
  EXPECT_EQ(line.steps, 16);
  const PatternNote expected[] = {{0, 3, 60, 0}, {3, 1, 64, 0}, {3, 1, 67, 0}, {6, 2, 74, 1}, {8, 1, 71, -1}};
  ASSERT_EQ(line.notes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(line.notes[i].step, expected[i].step) << i;
    EXPECT_EQ(line.notes[i].steps, expected[i].steps) << i;
    EXPECT_EQ(line.notes[i].key, expected[i].key) << i;
    EXPECT_EQ(line.notes[i].accent, expected[i].accent) << i;
  }
}

TEST(NotePattern, BarLinesMustFallOnBars) {
  EXPECT_NO_THROW(parseNotes("C4*4 | D4*4 |", 4));
  // Both bad lines add up to 8 steps, two whole bars, so only the place of the bar line, after
  // step 3, is wrong.
  EXPECT_THROW(parseNotes("C4*3 | D4*5 |", 4), std::invalid_argument);
  EXPECT_THROW(parseHits("x..|.x...", 36, 4), std::invalid_argument);
}

TEST(NotePattern, RefusesBadTokens) {
  for (const char* bad : {"C4*0", "C4*x", "C4*", "*3", "C4+", "Q4"})
    EXPECT_THROW(parseNotes(bad, 4), std::invalid_argument) << bad;
  EXPECT_THROW(parseHits("x.y.", 36, 4), std::invalid_argument);
}

TEST(NotePattern, DrumHitsAreOneStepEach) {
  // `X` is an accented hit, `x` a plain one and `o` a soft one, while a dot rests for a step.
  // Spaces take no time, so the hit after the bar line is on step 4. Every hit gets the key passed
  // in.
  const PatternLine line = parseHits("X.o. | x...", 38, 4);
  EXPECT_EQ(line.steps, 8);
  ASSERT_EQ(line.notes.size(), 3u);
  EXPECT_EQ(line.notes[0].accent, 1);
  EXPECT_EQ(line.notes[1].step, 2);
  EXPECT_EQ(line.notes[1].accent, -1);
  EXPECT_EQ(line.notes[2].step, 4);
  EXPECT_EQ(line.notes[2].key, 38);
}

// A small song in the note format: one melodic channel, one drum channel, a chain and two sections.
json tinySong() {
  // A bar has 4 beats and 16 steps, so a step is a quarter of a beat. Ten plain melodic channels,
  // `a` to `j`, are just enough to reach past the drum channel's number.
  return json::parse(R"({
    "tempo": 120, "meter": 4, "tail": 1.0,
    "channels": {
      "a": {"program": 0}, "b": {"program": 1}, "c": {"program": 2}, "d": {"program": 3}, "e": {"program": 4},
      "f": {"program": 5}, "g": {"program": 6}, "h": {"program": 7}, "i": {"program": 8}, "j": {"program": 9},
      "up": {"program": 9, "transpose": 12},
      "kit": {"drums": true}
    },
    "patterns": {
      "tune": {"channel": "a", "velocity": 80, "gate": 0.5, "notes": "C4*8 E4*8 |"},
      "beat": {"channel": "kit", "hits": {"kick": "x...x...x...x..."}},
      "fill": {"channel": "kit", "hits": {"snare": "xxxxxxxxxxxxxxxx"}},
      "drums": {"channel": "kit", "chain": ["beat*2", "fill"]}
    },
    "sections": [
      {"bars": 2, "play": ["tune", "drums"]},
      {"bars": 1, "transpose": 2, "play": ["tune@up", "beat"]}
    ]
  })");
}

TEST(Song, GivesMelodicChannelsAllButTheDrumChannel) {
  const Song song = parseSong(tinySong());
  // MIDI channels count from 0 here, so 9 is the one General MIDI calls channel 10 and keeps for
  // drums.
  EXPECT_EQ(song.channels.at("kit").midiChannel, 9);
  EXPECT_EQ(song.channels.at("j").midiChannel, 10);  // the tenth melodic channel skips General MIDI's drums
  EXPECT_EQ(song.bars(), 3);
  // Three bars of 4 beats; the song's tail is not counted.
  EXPECT_DOUBLE_EQ(song.beats(), 12.0);
}

TEST(Song, RepeatsPatternsThroughEachSectionAndCutsThemAtItsEnd) {
  const std::vector<MidiNote> notes = parseSong(tinySong()).notes();
  std::vector<MidiNote> tune, snare;
  for (const MidiNote& n : notes) {
    if (n.channel != 9) tune.push_back(n);
    // 38 is the snare's key. The tune's keys run from 60 to 78, so none of its notes can be taken
    // for one.
    if (n.key == 38) snare.push_back(n);
  }
  // Two bars of the one-bar tune, then the third bar on "up": an octave and the section's two semitones up.
  ASSERT_EQ(tune.size(), 6u);
  const double beats[] = {0, 2, 4, 6, 8, 10};
  // In the third bar C4 becomes 60 + 12 + 2 = 74 and E4 becomes 64 + 12 + 2 = 78.
  const int keys[] = {60, 64, 60, 64, 74, 78};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(tune[i].beat, beats[i]) << i;
    EXPECT_EQ(tune[i].key, keys[i]) << i;
    EXPECT_DOUBLE_EQ(tune[i].beats, 1.0) << "gate 0.5 of two beats";
    EXPECT_EQ(tune[i].velocity, 80);
  }
  EXPECT_EQ(tune[5].channel, parseSong(tinySong()).channels.at("up").midiChannel);
  // The chain is three bars long, so its fill bar falls after the section's end and never plays.
  EXPECT_TRUE(snare.empty());
  // Only the beat is compared, so notes that start together may come in any order.
  EXPECT_TRUE(std::is_sorted(notes.begin(), notes.end(),
                             [](const MidiNote& x, const MidiNote& y) { return x.beat < y.beat; }));
}

TEST(Song, SwingDelaysTheOffSteps) {
  json j = tinySong();
  j["swing"] = 0.5;
  j["sections"] = json::parse(R"([{"bars": 1, "play": ["beat"]}])");
  j["patterns"]["beat"]["hits"]["kick"] = "xx..............";
  const std::vector<MidiNote> notes = parseSong(j).notes();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_DOUBLE_EQ(notes[0].beat, 0.0);
  // The second step would start at beat 0.25; a swing of 0.5 delays it by half a step, 0.125.
  EXPECT_DOUBLE_EQ(notes[1].beat, 0.25 + 0.125);
}

struct BrokenSong {
  const char* what;
  const char* pointer;  // where in the song to put `value`
  // JSON text, so a string value needs its own quotes inside the C++ one.
  const char* value;
};

class BrokenSongs : public ::testing::TestWithParam<BrokenSong> {};

TEST_P(BrokenSongs, AreRefused) {
  json j = tinySong();
  // Indexing by pointer replaces a value or adds a missing key, so a case can do either. The value
  // is parsed outside the expectation below: a typo in a case's JSON fails the test and doesn't
  // pass as a refusal.
  j[json::json_pointer(GetParam().pointer)] = json::parse(GetParam().value);
  EXPECT_ANY_THROW(parseSong(j)) << GetParam().what;
}

// Each case should break one rule only, or the test could pass for another reason. For "part of a
// bar", 8 + 4 steps make 12 of the 16 a bar needs.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSongs,
    ::testing::Values(BrokenSong{"unknown song key", "/tempi", "120"},
                      BrokenSong{"unknown channel key", "/channels/a/instrument", "3"},
                      BrokenSong{"controller out of range", "/channels/a/volume", "128"},
                      BrokenSong{"second drum channel", "/channels/b/drums", "true"},
                      BrokenSong{"pattern on a missing channel", "/patterns/tune/channel", "\"zz\""},
                      BrokenSong{"part of a bar", "/patterns/tune/notes", "\"C4*8 E4*4\""},
                      BrokenSong{"drum lines of unequal length", "/patterns/beat/hits",
                                 R"({"kick": "x...x...x...x...", "snare": "x..."})"},
                      BrokenSong{"unknown drum", "/patterns/beat/hits", R"({"cannon": "x...x...x...x..."})"},
                      BrokenSong{"chain of a chain", "/patterns/more",
                                 R"({"channel": "kit", "chain": ["drums"]})"},
                      BrokenSong{"chain across channels", "/patterns/drums/chain", R"(["beat", "tune"])"},
                      BrokenSong{"section playing nothing known", "/sections/0/play", R"(["nope"])"},
                      BrokenSong{"notes played on the drums", "/sections/0/play", R"(["tune@kit"])"},
                      BrokenSong{"no sections", "/sections", "[]"},
                      BrokenSong{"tempo out of range", "/tempo", "1000"}),
    [](const auto& p) {
      std::string name = p.param.what;
      // GoogleTest accepts only letters, digits and underscores in these names, and they must
      // differ from one another.
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace assetgen
