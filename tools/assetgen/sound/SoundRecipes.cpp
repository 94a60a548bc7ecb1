/*
 * Joins the five families' recipe lists in the order the loop names them, without calling any
 * recipe's `make`.
 */
#include "SoundRecipes.hpp"

namespace assetgen {

std::vector<SoundRecipe> soundRecipes() {
  std::vector<SoundRecipe> all;
  for (auto family : {weaponSounds, pickupSounds, creatureSounds, bossSounds, interfaceSounds}) {
    const std::vector<SoundRecipe> recipes = family();
    all.insert(all.end(), recipes.begin(), recipes.end());
  }
  return all;
}

}  // namespace assetgen
