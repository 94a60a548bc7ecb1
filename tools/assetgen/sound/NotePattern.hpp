#pragma once
// The text inside a pattern of the note data. Melodic lines are tokens on a step grid:
//   C4  F#3  Bb5     a note one step long          C4*3       held for three steps
//   C4+E4+G4*8       a chord                       .  .*4     a rest of one or four steps
//   D5*2!  D5?       accented or soft              |          a bar line, checked to fall on one
// Drum lines are one character per step: x a hit, X an accent, o a ghost note, . nothing, | a bar line.
#include <string_view>
#include <vector>

namespace assetgen {

struct PatternNote {
  int step;    // start, in grid steps from the pattern's start
  int steps;   // length in grid steps
  int key;     // MIDI key number
  int accent;  // -1 soft, 0 normal, 1 accented
};

struct PatternLine {
  std::vector<PatternNote> notes;
  int steps = 0;  // total length, rests included
};

// Both throw std::invalid_argument naming the offending token or position.
PatternLine parseNotes(std::string_view text, int stepsPerBar);
PatternLine parseHits(std::string_view text, int key, int stepsPerBar);

// "C4" is 60, "A4" 69; octaves 0 to 9, sharps with '#', flats with 'b'.
int parseKey(std::string_view name);

}  // namespace assetgen
