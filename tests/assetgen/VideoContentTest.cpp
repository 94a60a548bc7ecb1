// The video clips the build generated: each descriptor names a WebM file whose own duration is
// the length the descriptor promises (the menu times the switch from the intro by it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {
namespace {

const std::filesystem::path RESOURCES = std::filesystem::path(ZAPT_BUILD_CONTENT) / "resources";

std::vector<unsigned char> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The segment's Duration element (ID 0x4489, a float in units of the TimecodeScale, 1 ms unless
// the file says otherwise), found in the header the muxer writes ahead of the clusters.
std::optional<double> webmSeconds(const std::vector<unsigned char>& bytes) {
  static const unsigned char EBML[4] = {0x1a, 0x45, 0xdf, 0xa3};
  if (bytes.size() < 64 || !std::equal(EBML, EBML + 4, bytes.begin())) return std::nullopt;
  double scale = 1e-3;
  const std::size_t header = std::min<std::size_t>(bytes.size() - 12, 4096);
  for (std::size_t i = 0; i < header; ++i) {
    if (bytes[i] == 0x2a && bytes[i + 1] == 0xd7 && bytes[i + 2] == 0xb1) {
      const std::size_t n = bytes[i + 3] & 0x0f;  // a one-byte size: 0x8N
      std::uint64_t ns = 0;
      for (std::size_t k = 0; k < n; ++k) ns = ns << 8 | bytes[i + 4 + k];
      scale = static_cast<double>(ns) * 1e-9;
    }
    if (bytes[i] == 0x44 && bytes[i + 1] == 0x89 && (bytes[i + 2] == 0x88 || bytes[i + 2] == 0x84)) {
      std::uint64_t raw = 0;
      const std::size_t n = bytes[i + 2] & 0x0f;
      for (std::size_t k = 0; k < n; ++k) raw = raw << 8 | bytes[i + 3 + k];
      if (n == 8) {
        double d;
        std::memcpy(&d, &raw, sizeof d);
        return d * scale;
      }
      float f;
      const auto raw32 = static_cast<std::uint32_t>(raw);
      std::memcpy(&f, &raw32, sizeof f);
      return f * scale;
    }
  }
  return std::nullopt;
}

struct ClipCase {
  const char* path;
  double atLeast;  // seconds the game needs from it
};

class VideoClips : public ::testing::TestWithParam<ClipCase> {};

TEST_P(VideoClips, DescriptorNamesAWebmOfTheLengthItPromises) {
  const ClipCase c = GetParam();
  const auto descriptorPath = RESOURCES / (std::string(c.path) + ".video.json");
  ASSERT_TRUE(std::filesystem::is_regular_file(descriptorPath)) << descriptorPath;
  std::ifstream in(descriptorPath);
  const nlohmann::json d = nlohmann::json::parse(in);
  const double length = d.at("length").get<double>();
  const double fps = d.at("fps").get<double>();
  EXPECT_EQ(d.at("width").get<int>(), 960);
  EXPECT_EQ(d.at("height").get<int>(), 540);
  EXPECT_GE(length, c.atLeast);
  const auto file = descriptorPath.parent_path() / d.at("file").get<std::string>();
  const auto seconds = webmSeconds(readBytes(file));
  ASSERT_TRUE(seconds.has_value()) << file << " is missing, not WebM, or has no duration";
  EXPECT_NEAR(*seconds, length, 0.5 / fps) << file;
}

INSTANTIATE_TEST_SUITE_P(Generated, VideoClips,
                         ::testing::Values(ClipCase{"video/intro", 10.5}, ClipCase{"video/menuLoop", 1.0},
                                           ClipCase{"video/credits", 10.0}),
                         [](const auto& clip) {
                           return std::filesystem::path(clip.param.path).filename().string();
                         });

}  // namespace
}  // namespace assetgen
