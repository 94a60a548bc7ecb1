#pragma once
#include <string>

namespace zapt {

// Something loaded by path from content/resources and kept for the whole run.
class Resource {
 public:
  virtual ~Resource() = default;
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
