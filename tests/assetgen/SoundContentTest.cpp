// The sounds and music the build generated into content/resources, checked the way the game reads
// them: by resource path, through the `.audio.json` descriptor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Generators.hpp"
#include "SoundTestAudio.hpp"
#include "sound/MusicTrack.hpp"
#include "sound/SoundRecipes.hpp"
#include "support/ScratchFolder.hpp"

namespace assetgen {
namespace {

const std::filesystem::path CONTENT = ZAPT_BUILD_CONTENT;
const std::filesystem::path RESOURCES = CONTENT / "resources";

// The clips the game's code loads by path (the hero, the weapon and the time stop).
const char* const LOADED_BY_CODE[] = {
    "sfx/shoot/shootBasic",      "sfx/shoot/shootBasic2",   "sfx/shoot/shootShotgun",
    "sfx/shoot/shootHelix",      "sfx/powerup/findShotgun", "sfx/powerup/findMachinegun",
    "sfx/powerup/findTriplegun", "sfx/powerup/findHelix",   "sfx/powerup/findTime",
    "sfx/Quorl/quorlHitted",
};

struct ClipOnDisk {
  nlohmann::json descriptor;
  testing::DecodedAudio audio;
};

ClipOnDisk readClip(const std::filesystem::path& resources, const std::string& path) {
  ClipOnDisk clip;
  const auto descriptor = resources / (path + ".audio.json");
  if (!std::filesystem::is_regular_file(descriptor)) return clip;
  clip.descriptor = nlohmann::json::parse(testing::bytesOf(descriptor));
  clip.audio = testing::decode(descriptor.parent_path() / clip.descriptor.at("file").get<std::string>());
  return clip;
}

void expectAudioClip(const std::string& path) {
  const ClipOnDisk clip = readClip(RESOURCES, path);
  ASSERT_TRUE(clip.descriptor.is_object()) << path << ": no descriptor";
  ASSERT_GT(clip.audio.channels, 0) << path << ": the sound file is missing or unreadable";
  EXPECT_EQ(clip.audio.sampleRate, 44100) << path;
  // The game times stages by this number, so it must be the decoded length, not an estimate.
  EXPECT_NEAR(clip.descriptor.at("length").get<double>(), clip.audio.seconds(), 1e-6) << path;
}

TEST(GeneratedSound, EveryClipTheCodeLoadsIsThere) {
  for (const char* path : LOADED_BY_CODE) expectAudioClip(path);
}

TEST(GeneratedSound, EveryEffectForTheScenesIsThere) {
  for (const SoundRecipe& recipe : soundRecipes()) expectAudioClip(std::string(recipe.path));
}

struct TrackLength {
  const char* path;
  double shortest;
  double longest;
};

class GeneratedTrack : public ::testing::TestWithParam<TrackLength> {};

// A stage lasts as long as its track; the boss track loops under the fight and the menu's under the menu.
TEST_P(GeneratedTrack, IsAStereoClipOfItsLength) {
  const TrackLength& track = GetParam();
  expectAudioClip(track.path);
  const ClipOnDisk clip = readClip(RESOURCES, track.path);
  EXPECT_EQ(clip.audio.channels, 2);
  EXPECT_GE(clip.audio.seconds(), track.shortest);
  EXPECT_LE(clip.audio.seconds(), track.longest);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, GeneratedTrack,
    ::testing::Values(TrackLength{"music/stage1", 90, 150}, TrackLength{"music/stage2", 90, 150},
                      TrackLength{"music/stage3", 90, 150}, TrackLength{"music/stage4", 90, 150},
                      TrackLength{"music/stage5", 90, 150}, TrackLength{"music/infinite", 60, 180},
                      TrackLength{"music/boss", 30, 120}, TrackLength{"music/menu", 30, 120}),
    [](const auto& p) { return std::string(p.param.path).substr(6); });

// The jump from a looping track's last frame back to its first must be no larger than the steps the
// music itself takes from one frame to the next; a tail cut off at the end or a note missing its ring
// at the start would show as a far larger step.
class LoopingTrack : public ::testing::TestWithParam<const char*> {};

TEST_P(LoopingTrack, RunsOnFromItsEndIntoItsStart) {
  const ClipOnDisk clip = readClip(RESOURCES, GetParam());
  const testing::DecodedAudio& a = clip.audio;
  ASSERT_GT(a.frames(), 1000u);
  const auto c = static_cast<std::size_t>(a.channels);
  std::vector<float> steps;
  for (std::size_t i = c; i < a.samples.size(); ++i)
    steps.push_back(std::fabs(a.samples[i] - a.samples[i - c]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  const float usual = steps[steps.size() * 999 / 1000];
  for (std::size_t k = 0; k < c; ++k) {
    const float seam = std::fabs(a.samples[k] - a.samples[a.samples.size() - c + k]);
    EXPECT_LE(seam, usual) << "channel " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopingTrack, ::testing::Values("music/boss", "music/infinite", "music/menu"),
                         [](const auto& p) { return std::string(p.param).substr(6); });

class FreshRender : public ::testing::Test {
 protected:
  zapt::testing::ScratchFolder scratch_;
  std::filesystem::path root_ = scratch_ / "fresh";
};

std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), root));
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(FreshRender, SoundEffectsComeOutByteForByteTheSameTwice) {
  for (const char* run : {"a", "b"}) generateSounds({.resources = root_ / run, .source = {}});
  const auto files = filesUnder(root_ / "a");
  ASSERT_EQ(files, filesUnder(root_ / "b"));
  ASSERT_FALSE(files.empty());
  for (const auto& file : files)
    EXPECT_EQ(testing::bytesOf(root_ / "a" / file), testing::bytesOf(root_ / "b" / file)) << file;
}

// The boss loop is the shortest track; rendering it again must give the build's own bytes.
TEST_F(FreshRender, MusicComesOutByteForByteAsTheBuildMadeIt) {
  renderTrack(CONTENT / "music" / "boss.json", root_, ASSETGEN_SOUNDFONT);
  for (const char* file : {"music/boss.ogg", "music/boss.audio.json"}) {
    ASSERT_TRUE(std::filesystem::is_regular_file(RESOURCES / file)) << file;
    EXPECT_EQ(testing::bytesOf(root_ / file), testing::bytesOf(RESOURCES / file)) << file;
  }
}

}  // namespace
}  // namespace assetgen
