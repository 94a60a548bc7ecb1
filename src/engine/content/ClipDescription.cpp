/*
 * Reads and checks a clip's description in the constructor, then serves its values on request.
 * Callers ask exists() first, because an absent description leaves the object empty instead of
 * throwing. Unknown keys fail at once, but missing or wrong values only when asked for.
 */
#include "engine/content/ClipDescription.hpp"

#include <algorithm>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/Resources.hpp"

namespace zapt {

ClipDescription::ClipDescription(Resources& resources, const std::string& path, std::string_view suffix,
                                 std::initializer_list<const char*> numbers)
    : resources_(resources), folder_(path.substr(0, path.rfind('/') + 1)) {
  const std::filesystem::path file = resources.file(path, suffix);
  if (file.empty() || !isContentFile(file)) return;
  // Set before parsing, so that fail can name the file.
  description_ = file;
  doc_ = readContentFile(file);
  if (!doc_.is_object()) fail("", "expected an object");
  for (const auto& item : doc_.items()) {
    const std::string& key = item.key();
    if (key != "file" &&
        std::none_of(numbers.begin(), numbers.end(), [&](const char* n) { return key == n; })) {
      fail(key, "unknown key");
    }
  }
}

void ClipDescription::fail(const std::string& key, const std::string& problem) const {
  throw ContentError(description_.string(), "", key, problem);
}

std::filesystem::path ClipDescription::mediaFile() const {
  // The contains test must come first: operator[] on a const Json requires the key to exist.
  if (!doc_.contains("file") || !doc_["file"].is_string() || doc_["file"].get<std::string>().empty()) {
    fail("file", "expected the name of the clip's file");
  }
  const std::filesystem::path media = resources_.file(folder_ + doc_["file"].get<std::string>(), "");
  if (media.empty()) fail("file", "the file must lie inside the resources folder");
  return media;
}

double ClipDescription::positive(const char* key) const {
  if (!doc_.contains(key) || !doc_[key].is_number() || doc_[key].get<double>() <= 0) {
    fail(key, "expected a number above 0");
  }
  return doc_[key].get<double>();
}

}  // namespace zapt
