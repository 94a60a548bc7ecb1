#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Resource.hpp"

namespace zapt {

class Resources;

// A sound as content describes it (P.audio.json): the sound file and its length.
class AudioClip : public Resource {
 public:
  AudioClip(std::filesystem::path file, float length) : file_(std::move(file)), length_(length) {}

  const std::filesystem::path& file() const { return file_; }
  // Seconds.
  float length() const { return length_; }

 private:
  std::filesystem::path file_;
  float length_;
};

template <>
struct ResourceTraits<AudioClip> {
  static constexpr const char* key = "clip";
  static std::unique_ptr<AudioClip> load(Resources& resources, const std::string& path);
};

}  // namespace zapt
