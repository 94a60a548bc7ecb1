#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resource.hpp"
#include "engine/render/Sprite.hpp"

namespace zapt {

class Resources;

// Every frame of every sheet in content/resources/sprites/, read once per content folder: sprites
// are addressed by name alone, so the whole folder is one namespace. A missing folder holds no
// sprites; a malformed sheet, a duplicate name or a sequence naming an unknown frame is a
// ContentError naming the sheet.
class SpriteAtlas : public Resource {
 public:
  static std::unique_ptr<SpriteAtlas> read(const std::filesystem::path& folder);
  // The atlas of the resources' content folder, read on first use.
  static const SpriteAtlas& of(Resources& resources);

  // Finding a sprite counts its sheet as in use.
  const Sprite* find(const std::string& name) const;
  // The frames of a named animation sequence, in order; null if there is none.
  const std::vector<std::string>* sequence(const std::string& name) const;
  // Counts the sheets of these sprites as in use: an animation's frames are shown only later.
  void noteInUse(const std::vector<std::string>& names) const;
  // The images of the sheets in use, in the order first asked for: what the content loaded (or
  // fetched again) since the scene began can show, so a renderer can have them ready before any of
  // them is drawn, and let go of the others.
  const std::vector<std::filesystem::path>& imagesInUse() const { return imagesInUse_; }
  size_t spriteCount() const { return sprites_.size(); }
  // A new scene is about to load: no sheet is in use until it asks for one.
  void beginScene() const;

 private:
  void readSheet(const std::filesystem::path& file);
  void addSprite(const std::filesystem::path& file, Sprite sprite);
  void checkSequences() const;

  std::map<std::string, Sprite> sprites_;
  std::map<std::string, std::vector<std::string>> sequences_;
  std::map<std::string, std::filesystem::path> sequenceSheet_;
  mutable std::vector<std::filesystem::path> imagesInUse_;
  mutable std::set<std::filesystem::path> inUse_;
};

template <>
struct ResourceTraits<SpriteAtlas> {
  static constexpr const char* key = "spriteAtlas";
  static std::unique_ptr<SpriteAtlas> load(Resources& resources, const std::string& path);
};

}  // namespace zapt
