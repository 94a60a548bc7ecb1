#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resource.hpp"

namespace zapt {

class Resources;

// The "sequences" of every sprite sheet in a folder (Resources::Load<SpriteSequences>("sprites")), so a
// controller state can name a whole run of frames at once.
class SpriteSequences : public Resource {
 public:
  // The frame names of the sequence, or null when no sheet has it.
  const std::vector<std::string>* find(std::string_view name) const;
  void add(const std::string& sheetFile, const std::string& name, std::vector<std::string> frames);

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> frames_;
  std::map<std::string, std::string, std::less<>> sheetOf_;
};

template <>
struct ResourceTraits<SpriteSequences> {
  static constexpr const char* key = "sequences";
  // A folder without sheets gives an empty index.
  static std::unique_ptr<SpriteSequences> load(Resources& resources, const std::string& folder);
};

}  // namespace zapt
