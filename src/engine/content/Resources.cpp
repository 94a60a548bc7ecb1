/*
 * Finds content files by path and loads templates once, into a scene of their own. A cached
 * template is returned directly, after reuse has passed the news on to whatever its load fetched.
 * Otherwise a new ObjectReader builds the tree, the template is registered, and only then are its
 * fields read.
 */
#include "engine/content/Resources.hpp"

#include <algorithm>

#include "engine/content/ContentFile.hpp"
#include "engine/content/ObjectReader.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

namespace {
Resources* bound = nullptr;
}  // namespace

Resources& Resources::current() {
  if (!bound) throw std::logic_error("no resources bound: create an Engine first");
  return *bound;
}

void Resources::bind(Resources* resources) { bound = resources; }

Resources::Resources(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) { clear(); }

void Resources::clear() {
  // The map points at objects in the templates scene, so it is emptied before that scene is
  // replaced.
  templateByPath_.clear();
  loading_.clear();
  templates_ = std::make_unique<Scene>("templates", -1, false);
  cache_.clear();
  missing_.clear();
  loadingKeys_.clear();
  fetchedWhileLoading_.clear();
  told_.clear();
}

void Resources::fetched(const Key& key) {
  if (!loadingKeys_.empty() && loadingKeys_.back() != key)
    fetchedWhileLoading_[loadingKeys_.back()].insert(key);
}

void Resources::reuse(const Key& key) {
  if (told_.count(key)) return;
  std::vector<Key> toTell{key};
  while (!toTell.empty()) {
    const Key next = toTell.back();
    toTell.pop_back();
    // Each key is told once, which also ends the walk when two templates fetched each other.
    if (!told_.insert(next).second) continue;
    if (auto it = cache_.find(next); it != cache_.end()) it->second->reused(*this);
    if (auto it = fetchedWhileLoading_.find(next); it != fetchedWhileLoading_.end()) {
      toTell.insert(toTell.end(), it->second.begin(), it->second.end());
    }
  }
}

Resources::~Resources() {
  if (bound == this) bound = nullptr;
}

std::filesystem::path Resources::file(const std::string& path, std::string_view suffix) const {
  // Normalised first, so that a hidden climb shows: "a/../../b" becomes "../b" and is refused,
  // while "a/../b" is just "b".
  const std::filesystem::path relative = std::filesystem::path(path + std::string(suffix)).lexically_normal();
  if (path.empty() || relative.is_absolute() || relative.begin()->string() == "..") return {};
  const std::filesystem::path inside = contentDir_ / "resources" / relative;
  return fitsFileSystem(inside) ? inside : std::filesystem::path();
}

bool Resources::isLoading(const std::string& templatePath) const {
  return std::find(loading_.begin(), loading_.end(), templatePath) != loading_.end();
}

std::string Resources::templatePath(const GameObject& templateRoot) {
  for (const auto& [path, root] : current().templateByPath_) {
    if (root == &templateRoot) return path;
  }
  return templateRoot.name();
}

GameObject* Resources::loadTemplate(const std::string& path) {
  const Key key{std::type_index(typeid(GameObject)), path};
  fetched(key);
  if (auto it = templateByPath_.find(path); it != templateByPath_.end()) {
    reuse(key);
    return it->second;
  }
  const std::filesystem::path source = file(path, ".json");
  if (source.empty() || !isContentFile(source)) {
    Log::Write("Resource not found: " + path);
    return nullptr;
  }
  return loading(key, [&] {
    const Json doc = readContentFile(source);
    ObjectReader reader(*templates_, source.string());
    // Marks the path only while the tree is built. Once fields are read a reference to the
    // template itself is fine, since it is found in templateByPath_.
    loading_.push_back(path);
    GameObject* built = nullptr;
    try {
      built = &reader.build(doc, nullptr);
    } catch (...) {
      loading_.pop_back();
      throw;
    }
    loading_.pop_back();
    // Known before its fields are read, so templates may refer to each other.
    templateByPath_[path] = built;
    reader.resolveFields();
    return built;
  });
}

}  // namespace zapt
