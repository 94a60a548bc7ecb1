#pragma once
// Every sound effect the game ships: its resource path, how loud it peaks and how it is made.
// The scene data refers to these paths ({"clip": "sfx/boss/bombHit"}); the hero, weapon and time
// stop load theirs by path in code.
#include <string_view>
#include <vector>

#include "SampleBuffer.hpp"

namespace assetgen {

struct SoundRecipe {
  std::string_view path;
  double peak;  // full scale is 1; shots that fire many times a second sit lower than a boss's death
  SampleBuffer (*make)();
};

std::vector<SoundRecipe> weaponSounds();     // shots and weapon pick-ups
std::vector<SoundRecipe> pickupSounds();     // time stop, shield, extra life
std::vector<SoundRecipe> creatureSounds();   // the hero, balls and minions
std::vector<SoundRecipe> bossSounds();       // the five bosses, their attacks and the catapult
std::vector<SoundRecipe> interfaceSounds();  // menu buttons, countdown and jingles

// All of the above, in a fixed order.
std::vector<SoundRecipe> soundRecipes();

}  // namespace assetgen
