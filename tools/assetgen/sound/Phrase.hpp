#pragma once
// A short tune played on one synthesized voice, for the jingles and the melodic pick-up sounds.
#include <vector>

#include "SampleBuffer.hpp"
#include "Tone.hpp"

namespace assetgen {

struct PhraseNote {
  double key;    // MIDI key number
  double beat;   // start, in beats from the phrase's start
  double beats;  // how long the key is held
  double velocity = 1.0;
};

// Each note holds the voice's sustain for its length, then rings out through the voice's release.
SampleBuffer renderPhrase(const Tone& voice, const std::vector<PhraseNote>& notes, double beatsPerMinute);

}  // namespace assetgen
