/*
 * Renders each recipe, scales it to its peak and writes the WAV with its descriptor; the first
 * exception ends the run.
 */
#include "../Generators.hpp"
#include "AudioFiles.hpp"
#include "SoundRecipes.hpp"

namespace assetgen {

void generateSounds(const Paths& paths) {
  for (const SoundRecipe& recipe : soundRecipes()) {
    SampleBuffer clip = recipe.make();
    clip.normalize(recipe.peak);
    const auto file = clipFile(paths.resources, recipe.path, ".wav");
    writeWav(file, clip);
    writeAudioDescriptor(file, clip.seconds());
  }
}

}  // namespace assetgen
