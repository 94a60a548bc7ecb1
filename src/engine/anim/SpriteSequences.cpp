/*
 * Builds an index from sequence name to frame names out of the sheets directly inside one folder.
 * The loader lists the sheets, parses each, checks its sequences and hands them to the index,
 * which refuses a name it already holds. A fault throws out of the loader, so no partly filled
 * index is returned.
 */
#include "engine/anim/SpriteSequences.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/Resources.hpp"

namespace zapt {

namespace {
constexpr std::string_view kSheetSuffix = ".sheet.json";

std::vector<std::filesystem::path> sheetsIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> sheets;
  if (folder.empty() || !std::filesystem::is_directory(folder)) return sheets;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().ends_with(kSheetSuffix)) {
      sheets.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order; sorting makes a duplicate name blame the same
  // sheet on each run.
  std::sort(sheets.begin(), sheets.end());
  return sheets;
}

std::vector<std::string> frameNames(const Json& list, const std::string& file, const std::string& name) {
  // An empty list is refused too, so a sequence loaded from a sheet has at least one frame.
  if (!list.is_array() || list.empty())
    throw ContentError(file, "", "sequences", name + " is not a list of frames");
  std::vector<std::string> frames;
  for (const Json& frame : list) {
    if (!frame.is_string())
      throw ContentError(file, "", "sequences", name + " has a frame that is not a name");
    frames.push_back(frame.get<std::string>());
  }
  return frames;
}
}  // namespace

const std::vector<std::string>* SpriteSequences::find(std::string_view name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

// Checks before touching either map, so both keep the same keys and a pointer given out by find
// never sees its frames replaced.
void SpriteSequences::add(const std::string& sheetFile, const std::string& name,
                          std::vector<std::string> frames) {
  if (auto it = sheetOf_.find(name); it != sheetOf_.end()) {
    throw ContentError(sheetFile, "", "sequences", "the sequence " + name + " is also in " + it->second);
  }
  sheetOf_[name] = sheetFile;
  frames_[name] = std::move(frames);
}

std::unique_ptr<SpriteSequences> ResourceTraits<SpriteSequences>::load(Resources& resources,
                                                                       const std::string& folder) {
  auto index = std::make_unique<SpriteSequences>();
  for (const std::filesystem::path& sheet : sheetsIn(resources.file(folder, ""))) {
    const Json doc = readContentFile(sheet);
    // Sequences are optional: a sheet without them is skipped, but one with a malformed entry
    // throws.
    if (!doc.is_object() || !doc.contains("sequences")) continue;
    const Json& sequences = doc["sequences"];
    if (!sequences.is_object()) throw ContentError(sheet.string(), "", "sequences", "expected an object");
    for (const auto& [name, list] : sequences.items()) {
      index->add(sheet.string(), name, frameNames(list, sheet.string(), name));
    }
  }
  return index;
}

}  // namespace zapt
