#pragma once
// Plays a song's notes through FluidSynth with a General MIDI sound font, offline and sample-exact.
// Everything that could vary between runs is fixed: no dither, no chorus (its free-running LFO would
// make a loop's end differ from its start), one rendering thread, events on FluidSynth's block grid.
#include <filesystem>

#include "Song.hpp"
#include "StereoAudio.hpp"

namespace assetgen {

class SongRenderer {
 public:
  explicit SongRenderer(std::filesystem::path soundFont);

  // A looping song comes back exactly as long as its bars, already holding the notes that ring over
  // from its end into its start; any other song gets its tail after the last bar.
  StereoAudio render(const Song& song) const;

  // FluidSynth fills its shared lookup tables inside the first synth it makes and lets a second
  // thread's synth go ahead before they are full, so tracks rendered side by side could come out
  // different run to run. Call this once before rendering on several threads.
  static void prepareLibrary();

  // FluidSynth computes audio in blocks of this many frames; notes start on block boundaries.
  static constexpr long BLOCK = 64;

 private:
  std::filesystem::path soundFont_;
};

}  // namespace assetgen
