/*
 * Turns a clip's description into an AudioClip; without a description the result is null, while a
 * faulty one throws from ClipDescription.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/content/ClipDescription.hpp"

namespace zapt {

std::unique_ptr<AudioClip> ResourceTraits<AudioClip>::load(Resources& resources, const std::string& path) {
  const ClipDescription description(resources, path, ".audio.json", {"length"});
  if (!description.exists()) return nullptr;
  return std::make_unique<AudioClip>(description.mediaFile(),
                                     static_cast<float>(description.positive("length")));
}

}  // namespace zapt
