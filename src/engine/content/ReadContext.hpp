#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "engine/content/ContentError.hpp"

namespace zapt {

using Json = nlohmann::json;

class GameObject;
class Object;

// Where a field is being read from, and how references in it resolve.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  // An object of the file being read, by path from its root ("Canvas/PowerUp"); null if none.
  virtual GameObject* object(const std::string& path) = 0;
  // A template by resource path, loaded on first use; null if none.
  virtual GameObject* templateObject(const std::string& path) = 0;

  [[noreturn]] void fail(const std::string& problem) const;

  std::string file;
  std::string objectPath;
  std::string field;
};

// Originals to copies, while an object tree is being copied.
class CloneMap {
 public:
  void add(const Object* original, Object* copy) { map_[original] = copy; }
  template <class T>
  T* find(T* original) const {
    auto it = map_.find(static_cast<const Object*>(original));
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace zapt
