#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Resource.hpp"

namespace zapt {

class Resources;

// A video as content describes it (P.video.json): the file, its length in seconds, its size in pixels
// and its frame rate.
class VideoClip : public Resource {
 public:
  VideoClip(std::filesystem::path file, double length, int width, int height, double fps)
      : file_(std::move(file)), length_(length), width_(width), height_(height), fps_(fps) {}

  const std::filesystem::path& file() const { return file_; }
  double length() const { return length_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return fps_; }

 private:
  std::filesystem::path file_;
  double length_;
  int width_;
  int height_;
  double fps_;
};

template <>
struct ResourceTraits<VideoClip> {
  static constexpr const char* key = "clip";
  static std::unique_ptr<VideoClip> load(Resources& resources, const std::string& path);
};

}  // namespace zapt
