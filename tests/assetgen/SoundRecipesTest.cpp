/*
 * Checks the sound effects and the files that audio is written to. Each listed recipe is rendered
 * in memory and measured for level, length and clicks at its ends, with no file involved. The file
 * tests write into a scratch folder instead, where clipFile turns a resource path into a file name
 * that the WAV and descriptor writers then use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "SoundTestAudio.hpp"
#include "sound/AudioFiles.hpp"
#include "sound/SoundRecipes.hpp"
#include "support/ScratchFolder.hpp"

namespace assetgen {
namespace {

class SoundRecipes : public ::testing::TestWithParam<SoundRecipe> {};

TEST_P(SoundRecipes, StartsAndEndsInSilenceAndPeaksBelowFullScale) {
  const SoundRecipe& recipe = GetParam();
  SampleBuffer clip = recipe.make();
  ASSERT_GT(clip.size(), 0u);
  ASSERT_GT(clip.peak(), 0.01) << "silent";
  // Silence is ruled out first, on the raw clip; the limits below then apply at the recipe's own
  // level.
  clip.normalize(recipe.peak);
  EXPECT_LE(recipe.peak, 1.0);
  EXPECT_LE(clip.peak(), 1.0);
  EXPECT_LT(std::fabs(clip[0]), 0.05) << "starts on a click";
  // The last millisecond is where a truncated envelope would show as a click.
  float tail = 0.0f;
  // 44 samples are about a millisecond at 44100 Hz.
  for (std::size_t i = clip.size() - 44; i < clip.size(); ++i) tail = std::max(tail, std::fabs(clip[i]));
  EXPECT_LT(tail, 0.01) << "ends on a click";
  EXPECT_LT(clip.seconds(), 5.0);
}

INSTANTIATE_TEST_SUITE_P(Every, SoundRecipes, ::testing::ValuesIn(soundRecipes()), [](const auto& p) {
  std::string name(p.param.path);
  // Test names can't hold slashes: sfx/shoot/shootBasic becomes sfx_shoot_shootBasic.
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
});

TEST(SoundRecipeList, NamesEachPathOnce) {
  // insert reports false for a path already in the set; two recipes with one path would claim the
  // same file.
  std::set<std::string_view> seen;
  for (const SoundRecipe& recipe : soundRecipes())
    EXPECT_TRUE(seen.insert(recipe.path).second) << recipe.path;
}

class AudioFilesTest : public ::testing::Test {
 protected:
  // Must stay declared before dir_, which is initialised from it.
  zapt::testing::ScratchFolder scratch_;
  std::filesystem::path dir_ = scratch_.path();
};

TEST_F(AudioFilesTest, ClipFileNestsUnderTheResourcesAndMakesItsFolder) {
  const auto file = clipFile(dir_, "sfx/shoot/shootBasic", ".wav");
  EXPECT_EQ(file, dir_ / "sfx" / "shoot" / "shootBasic.wav");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "sfx" / "shoot"));
}

TEST_F(AudioFilesTest, ClipFileRefusesPathsThatLeaveTheResources) {
  // The second path starts inside and climbs out, the third is absolute and would replace the root
  // when joined to it, and the last names no file.
  for (const char* path : {"../evil", "sfx/../../evil", "/etc/evil", ""})
    EXPECT_THROW(clipFile(dir_, path, ".wav"), std::invalid_argument) << path;
}

TEST_F(AudioFilesTest, WavKeepsTheSamplesAndClipsBeyondFullScale) {
  // A hundredth of a second is 441 samples, so the four set below fit.
  SampleBuffer clip(0.01);
  clip[0] = 0.5f;
  clip[1] = -0.25f;
  clip[2] = 1.7f;  // would wrap round to a loud negative spike without clipping
  clip[3] = -1.7f;
  const auto file = clipFile(dir_, "test/clip", ".wav");
  writeWav(file, clip);
  const testing::DecodedAudio back = testing::decode(file);
  ASSERT_EQ(back.channels, 1);
  EXPECT_EQ(back.sampleRate, SampleBuffer::SAMPLE_RATE);
  ASSERT_EQ(back.frames(), clip.size());
  EXPECT_NEAR(back.samples[0], 0.5f, 1e-4);
  EXPECT_NEAR(back.samples[1], -0.25f, 1e-4);
  EXPECT_NEAR(back.samples[2], 1.0f, 1e-3);
  EXPECT_NEAR(back.samples[3], -1.0f, 1e-3);
}

TEST_F(AudioFilesTest, DescriptorNamesTheFileBesideItAndItsLength) {
  const auto file = clipFile(dir_, "music/theme", ".ogg");
  writeAudioDescriptor(file, 12.5);
  // The descriptor swaps the sound's extension for .audio.json and holds just the bare file name,
  // to be looked up in its own folder.
  const auto json = nlohmann::json::parse(testing::bytesOf(dir_ / "music" / "theme.audio.json"));
  EXPECT_EQ(json.at("file"), "theme.ogg");
  EXPECT_DOUBLE_EQ(json.at("length").get<double>(), 12.5);
}

}  // namespace
}  // namespace assetgen
