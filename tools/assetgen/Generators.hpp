#pragma once
// The generator's parts, each writing its share of the build's content/resources folder.
#include <filesystem>

namespace assetgen {

struct Paths {
  std::filesystem::path resources;  // build/generated/resources: where everything is written
  std::filesystem::path source;     // content/ in the source tree: note data and other inputs
};

void generateSprites(const Paths& paths);  // sprite sheets with named frames and sequences
void generateSounds(const Paths& paths);   // sound effects from the synthesizer
void generateMusic(const Paths& paths);    // tracks rendered from the note data with FluidSynth
void generateVideos(const Paths& paths);   // intro, menu loop and credits clips

}  // namespace assetgen
