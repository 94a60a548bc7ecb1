#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numbers>

#include "SoundTestAudio.hpp"
#include "sound/OggVorbisWriter.hpp"
#include "sound/SongRenderer.hpp"
#include "support/ScratchFolder.hpp"

namespace assetgen {
namespace {

// One bar at 120 bpm (two seconds) whose only chord is struck on the last beat, so with a piano's
// release it rings on past the end of the bar.
Song lateChord(bool loop) {
  auto j = nlohmann::json::parse(R"({
    "tempo": 120, "tail": 0.5,
    "channels": {"piano": {"program": 0, "reverb": 0}},
    "patterns": {"late": {"channel": "piano", "velocity": 120, "gate": 1.0, "notes": ".*12 C4+E4+G4*4 |"}},
    "sections": [{"bars": 1, "play": ["late"]}]
  })");
  j["loop"] = loop;
  return parseSong(j);
}

double rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

const SongRenderer RENDERER{ASSETGEN_SOUNDFONT};

TEST(SongRenderer, PlaysTheBarsThenTheTail) {
  const StereoAudio audio = RENDERER.render(lateChord(false));
  EXPECT_EQ(audio.frames(), static_cast<std::size_t>(2.5 * SampleBuffer::SAMPLE_RATE));
  EXPECT_EQ(audio.right.size(), audio.frames());
  EXPECT_LT(rms(audio.left, 0, 4410), 1e-6) << "nothing plays before the chord";
  EXPECT_GT(rms(audio.left, 66150, 4410), 0.01) << "the chord on the last beat";
}

TEST(SongRenderer, LoopIsWholeBlocksLongAndStartsWithTheRingOfItsEnd) {
  const StereoAudio audio = RENDERER.render(lateChord(true));
  EXPECT_EQ(audio.frames() % SongRenderer::BLOCK, 0u);
  EXPECT_NEAR(static_cast<double>(audio.frames()), 2.0 * SampleBuffer::SAMPLE_RATE,
              SongRenderer::BLOCK / 2.0);
  // The chord struck at the end is still sounding when the loop comes round again.
  EXPECT_GT(rms(audio.left, 0, 2205), 0.01);
  // Across the seam the wave moves no more than it does from frame to frame on either side of it.
  const std::vector<float>& x = audio.left;
  const float seam = std::fabs(x.front() - x.back());
  float nearby = 0.0f;
  for (std::size_t i = 1; i < 441; ++i)
    nearby = std::max({nearby, std::fabs(x[i] - x[i - 1]), std::fabs(x[x.size() - i] - x[x.size() - i - 1])});
  EXPECT_GT(nearby, 0.0f);
  EXPECT_LE(seam, 1.5f * nearby);
}

TEST(SongRenderer, RendersTheSameSamplesEveryTime) {
  const StereoAudio first = RENDERER.render(lateChord(true));
  const StereoAudio second = RENDERER.render(lateChord(true));
  EXPECT_EQ(first.left, second.left);
  EXPECT_EQ(first.right, second.right);
}

TEST(SongRenderer, NamesAMissingSoundFont) {
  const SongRenderer broken{"/nonexistent/font.sf2"};
  EXPECT_THROW(broken.render(lateChord(false)), std::runtime_error);
}

class OggVorbis : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.path();
    const std::size_t frames = SampleBuffer::SAMPLE_RATE;  // a second of A440 left, E660 right
    for (std::size_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(i) / SampleBuffer::SAMPLE_RATE;
      tone_.left.push_back(static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * t)));
      tone_.right.push_back(static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 660.0 * t)));
    }
  }
  zapt::testing::ScratchFolder scratch_;
  std::filesystem::path dir_;
  StereoAudio tone_;
};

TEST_F(OggVorbis, DecodesToTheSameLengthAndCloseToTheSamples) {
  writeOggVorbis(dir_ / "tone.ogg", tone_, {.title = "tone"});
  const testing::DecodedAudio back = testing::decode(dir_ / "tone.ogg");
  ASSERT_EQ(back.channels, 2);
  ASSERT_EQ(back.frames(), tone_.frames());
  double error = 0.0;
  for (std::size_t i = 0; i < back.frames(); ++i) error += std::fabs(back.samples[2 * i] - tone_.left[i]);
  EXPECT_LT(error / static_cast<double>(back.frames()), 0.01);
}

TEST_F(OggVorbis, UsesTheGivenSerialAndGivesTheSameBytesTwice) {
  for (const char* name : {"a.ogg", "b.ogg"}) writeOggVorbis(dir_ / name, tone_, {.serial = 0x5eed1234u});
  const std::string a = testing::bytesOf(dir_ / "a.ogg");
  EXPECT_EQ(a, testing::bytesOf(dir_ / "b.ogg"));
  ASSERT_GT(a.size(), 18u);
  ASSERT_EQ(a.substr(0, 4), "OggS");
  std::uint32_t serial = 0;  // bytes 14 to 17 of an Ogg page, little-endian
  for (int i = 3; i >= 0; --i) serial = (serial << 8) | static_cast<unsigned char>(a[14 + i]);
  EXPECT_EQ(serial, 0x5eed1234u);
}

}  // namespace
}  // namespace assetgen
