/*
 * Builds a clip from its .video.json description; the video itself is not opened here.
 */
#include "engine/video/VideoClip.hpp"

#include "engine/content/ClipDescription.hpp"

namespace zapt {

std::unique_ptr<VideoClip> ResourceTraits<VideoClip>::load(Resources& resources, const std::string& path) {
  const ClipDescription description(resources, path, ".video.json", {"length", "width", "height", "fps"});
  // Without a description there is no clip, and the caller gets null.
  if (!description.exists()) return nullptr;
  return std::make_unique<VideoClip>(description.mediaFile(), description.positive("length"),
                                     static_cast<int>(description.positive("width")),
                                     static_cast<int>(description.positive("height")),
                                     description.positive("fps"));
}

}  // namespace zapt
