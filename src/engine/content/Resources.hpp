#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/Resource.hpp"
#include "engine/core/Scene.hpp"

namespace zapt {

class GameObject;

// Content loaded by path from content/resources, once, and kept for the run. A loaded template is
// shared and mutable: a change made to it shows in later copies. What a resource or template
// fetched while it loaded is remembered, so fetching it again from the cache tells those again
// that they are used (Resource::reused).
class Resources {
 public:
  explicit Resources(std::filesystem::path contentDir);
  ~Resources();

  const std::filesystem::path& contentDir() const { return contentDir_; }
  // content/resources/<path><suffix>, or empty when the path tries to leave the folder.
  std::filesystem::path file(const std::string& path, std::string_view suffix) const;

  // Resources::Load<GameObject>("balaPeque"), Resources::Load<Sprite>("rapid"): null when missing.
  template <class T>
  static T* Load(const std::string& path) {
    return current().get<T>(path);
  }
  static std::string templatePath(const GameObject& templateRoot);

  template <class T>
  T* get(const std::string& path);
  GameObject* loadTemplate(const std::string& path);
  // True while the template's own objects are being built: a placement of it then places itself.
  bool isLoading(const std::string& templatePath) const;
  Scene& templates() { return *templates_; }
  // Forgets everything loaded (the engine shutting down).
  void clear();

  static Resources& current();
  static void bind(Resources* resources);
  // From here on, a cached key fetched again tells what it fetched once more (for a new scene's
  // record of what it uses); until then each is told once, however often it is fetched.
  void tellUseAfresh() { told_.clear(); }

 private:
  using Key = std::pair<std::type_index, std::string>;
  // Notes the key as fetched by the innermost load going on, if any.
  void fetched(const Key& key);
  // A cached key fetched again: it and everything its load fetched are told so.
  void reuse(const Key& key);
  // Runs a load with the key as the innermost one.
  template <class Step>
  auto loading(const Key& key, Step&& load);

  std::filesystem::path contentDir_;
  std::unique_ptr<Scene> templates_;
  std::map<std::string, GameObject*> templateByPath_;
  std::vector<std::string> loading_;
  std::map<Key, std::unique_ptr<Resource>> cache_;
  std::map<Key, bool> missing_;
  std::vector<Key> loadingKeys_;
  std::map<Key, std::set<Key>> fetchedWhileLoading_;
  std::set<Key> told_;  // since tellUseAfresh
};

template <class Step>
auto Resources::loading(const Key& key, Step&& load) {
  loadingKeys_.push_back(key);
  try {
    auto loaded = load();
    loadingKeys_.pop_back();
    return loaded;
  } catch (...) {
    loadingKeys_.pop_back();
    throw;
  }
}

template <class T>
T* Resources::get(const std::string& path) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return loadTemplate(path);
  } else {
    const Key key{std::type_index(typeid(T)), path};
    fetched(key);
    if (auto it = cache_.find(key); it != cache_.end()) {
      reuse(key);
      return static_cast<T*>(it->second.get());
    }
    if (missing_.count(key)) return nullptr;
    std::unique_ptr<T> loaded = loading(key, [&] { return ResourceTraits<T>::load(*this, path); });
    if (!loaded) {
      missing_[key] = true;
      return nullptr;
    }
    loaded->setPath(path);
    T* raw = loaded.get();
    cache_[key] = std::move(loaded);
    return raw;
  }
}

}  // namespace zapt
