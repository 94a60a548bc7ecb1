/*
 * Walks the tag list and then the layer list, collecting a quoted label for each name the project
 * lacks; a negative layer index counts as missing.
 */
#include "game/flow/ProjectNames.hpp"

#include "engine/content/Project.hpp"

std::vector<std::string> missingProjectNames(const zapt::Project& project) {
  std::vector<std::string> missing;
  for (const char* tag : tags::ALL) {
    if (!project.hasTag(tag)) missing.push_back(std::string("tag \"") + tag + "\"");
  }
  for (const char* layer : layers::ALL) {
    if (project.layerIndex(layer) < 0) missing.push_back(std::string("layer \"") + layer + "\"");
  }
  return missing;
}
