/*
 * Plays a list of notes on one voice by rendering a retuned copy for each and mixing it in at its
 * beat, so release tails overlap the notes that follow.
 */
#include "Phrase.hpp"

#include <algorithm>

namespace assetgen {

SampleBuffer renderPhrase(const Tone& voice, const std::vector<PhraseNote>& notes, double beatsPerMinute) {
  const double secondsPerBeat = 60.0 / beatsPerMinute;
  SampleBuffer out;
  for (const PhraseNote& note : notes) {
    Tone tone = voice.at(midiToHz(note.key));
    const Envelope& shape = voice.envelope;
    // Attack, hold and decay count towards the note's length; a note shorter than their sum still
    // plays them in full, with no sustain.
    tone.envelope.sustainTime =
        std::max(0.0, note.beats * secondsPerBeat - shape.attack - shape.hold - shape.decay);
    out.mix(tone.render(), note.beat * secondsPerBeat, note.velocity);
  }
  return out;
}

}  // namespace assetgen
