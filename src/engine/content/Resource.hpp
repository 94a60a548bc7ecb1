#pragma once
#include <string>

namespace zapt {

class Resources;

// Something loaded by path from content/resources and kept for the whole run.
class Resource {
 public:
  virtual ~Resource() = default;
  // Fetched again from the cache, by this scene or a later one: a resource that marks what a scene
  // uses (the sheet pages of a sprite) marks it again.
  virtual void reused(Resources&) {}
  const std::string& path() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

// Each resource kind says how it is written in content and how it loads:
//   template <> struct ResourceTraits<Sprite> {
//     static constexpr const char* key = "sprite";        // {"sprite": "rapid"}
//     static std::unique_ptr<Sprite> load(Resources&, const std::string& path);  // null: missing
//   };
template <class T>
struct ResourceTraits;

}  // namespace zapt
