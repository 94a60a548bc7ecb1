/*
 * Reads the sheet files of one folder into a single table of sprites and one of sequences, and
 * tracks which images the current scene has asked for. read() sorts the sheets, readSheet()
 * validates and stores one at a time through a SheetReader, and checkSequences() runs last, when
 * all the names are known. Bad content stops the read with a ContentError. Afterwards find() both
 * looks up a sprite and records its image, until beginScene() empties that record.
 */
#include "engine/render/SpriteAtlas.hpp"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/Resources.hpp"

namespace zapt {

namespace {

constexpr const char* SHEET_SUFFIX = ".sheet.json";
constexpr const char* FOLDER = "sprites";
constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

// What a sheet entry says, before it becomes a Sprite; errors name the field being read.
class SheetReader {
 public:
  explicit SheetReader(const std::filesystem::path& file) : file_(file) {}

  // Does not return, so the checks below can go straight on to use the value they have just
  // tested.
  [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
    throw ContentError(file_.string(), "", field, problem);
  }

  void object(const Json& j, const std::string& field) const {
    if (!j.is_object()) fail(field, "expected an object, got " + ContentError::excerpt(j));
  }

  // An empty field means the top level of the sheet, where the key is reported alone; inside an
  // entry it becomes a path such as "sprites.rapid.pivt".
  void onlyKeys(const Json& j, const std::string& field, std::initializer_list<const char*> keys) const {
    object(j, field);
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
        fail(field.empty() ? key : field + "." + key, "unknown key \"" + key + "\"");
      }
    }
  }

  // The returned list has exactly count elements, which lets frame() and pivot() index it without
  // checking.
  std::vector<float> numbers(const Json& j, const std::string& field, size_t count) const {
    if (!j.is_array() || j.size() != count ||
        !std::all_of(j.begin(), j.end(), [](const Json& n) { return n.is_number(); })) {
      fail(field,
           "expected a list of " + std::to_string(count) + " numbers, got " + ContentError::excerpt(j));
    }
    std::vector<float> out;
    for (const Json& n : j) out.push_back(n.get<float>());
    return out;
  }

  // Called with the default for the sheet and then with the sheet's value for an entry: a sheet
  // saying 32 gives 32 to a sprite that says nothing, and 16 to a sprite that says 16.
  float pixelsPerUnit(const Json& owner, const std::string& field, float fallback) const {
    if (!owner.contains("pixelsPerUnit")) return fallback;
    const Json& j = owner["pixelsPerUnit"];
    if (!j.is_number() || j.get<float>() <= 0)
      fail(field, "expected a positive number, got " + ContentError::excerpt(j));
    return j.get<float>();
  }

  // The image lives next to the sheet; a name that climbs out of the folder is refused.
  std::filesystem::path image(const Json& doc) const {
    if (!doc.contains("image") || !doc["image"].is_string()) fail("image", "expected the image's file name");
    // Normalised first, so that climbing shows up in the first element: "a/../../b.png" becomes
    // "../b.png" and is refused, while "a/../b.png" becomes "b.png" and passes.
    const std::filesystem::path name =
        std::filesystem::path(doc["image"].get<std::string>()).lexically_normal();
    if (name.empty() || name.is_absolute() || name.begin()->string() == "..") {
      fail("image",
           "the image must be a file in the sheet's folder, got " + ContentError::excerpt(doc["image"]));
    }
    const std::filesystem::path path = file_.parent_path() / name;
    if (!isContentFile(path)) fail("image", "no image file " + path.string());
    return path;
  }

  // The size from the PNG header, so frames can be checked against it and mapped to texture space.
  glm::ivec2 pngSize(const std::filesystem::path& png) const {
    static constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Long enough for the signature, the first chunk's length and type, and the width and height
    // that follow them.
    std::array<unsigned char, 24> head{};
    std::ifstream in(png, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // The byte count is tested too, since a missing or short file leaves the rest of the buffer at
    // zero.
    const bool isPng = in.gcount() == static_cast<std::streamsize>(head.size()) &&
                       std::equal(SIGNATURE.begin(), SIGNATURE.end(), head.begin()) &&
                       std::equal(head.begin() + 12, head.begin() + 16, "IHDR");
    if (!isPng) fail("image", png.string() + " is not a PNG image");
    auto be32 = [&](size_t at) {
      // PNG stores integers with the highest byte first: the bytes 0, 0, 1, 0 make 256.
      return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    return {be32(16), be32(20)};
  }

  Rect frame(const Json& entry, const std::string& field, glm::ivec2 imageSize) const {
    if (!entry.contains("rect")) fail(field + ".rect", "every sprite needs a rect");
    const std::vector<float> r = numbers(entry["rect"], field + ".rect", 4);
    const Rect rect{r[0], r[1], r[2], r[3]};
    if (rect.width <= 0 || rect.height <= 0)
      fail(field + ".rect", "a frame needs a positive width and height");
    // A frame may touch the image's edge: in a 64 pixel wide image, x 48 with width 16 ends at 64
    // and passes, while width 17 fails.
    if (rect.x < 0 || rect.y < 0 || rect.xMax() > imageSize.x || rect.yMax() > imageSize.y) {
      fail(field + ".rect", "the frame " + ContentError::excerpt(entry["rect"]) + " reaches outside the " +
                                std::to_string(imageSize.x) + "x" + std::to_string(imageSize.y) + " image");
    }
    return rect;
  }

  glm::vec2 pivot(const Json& entry, const std::string& field) const {
    // Without a pivot the sprite is placed by its centre.
    if (!entry.contains("pivot")) return glm::vec2(0.5f);
    const std::vector<float> p = numbers(entry["pivot"], field + ".pivot", 2);
    return {p[0], p[1]};
  }

 private:
  // A reference, so the path must outlive the reader; readSheet() keeps both for the length of one
  // call.
  const std::filesystem::path& file_;
};

}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::read(const std::filesystem::path& folder) {
  auto atlas = std::make_unique<SpriteAtlas>();
  if (!std::filesystem::is_directory(folder)) return atlas;
  std::vector<std::filesystem::path> sheets;
  // Looks at the folder itself, not at its subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(SHEET_SUFFIX)) sheets.push_back(entry.path());
  }
  // Sorted, so which sheet a duplicate is reported against does not depend on the file system.
  std::sort(sheets.begin(), sheets.end());
  for (const auto& sheet : sheets) atlas->readSheet(sheet);
  atlas->checkSequences();
  return atlas;
}

const SpriteAtlas& SpriteAtlas::of(Resources& resources) { return *resources.get<SpriteAtlas>(FOLDER); }

const Sprite* SpriteAtlas::find(const std::string& name) const {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return nullptr;
  // The insert succeeds only for an image not yet recorded, so the list holds each image once, in
  // order of first request, however many of its frames are looked up.
  if (inUse_.insert(it->second.image()).second) imagesInUse_.push_back(it->second.image());
  // Points into the map, whose elements stay in place when others are added, so it holds for as
  // long as the atlas does.
  return &it->second;
}

void SpriteAtlas::beginScene() const {
  // The set and the list are cleared together: an image left in the set alone would not be listed
  // again when the next scene asks for it.
  inUse_.clear();
  imagesInUse_.clear();
}

void SpriteAtlas::noteInUse(const std::vector<std::string>& names) const {
  // A name without a sprite is passed over, because find() records nothing for it.
  for (const std::string& name : names) find(name);
}

const std::vector<std::string>* SpriteAtlas::sequence(const std::string& name) const {
  auto it = sequences_.find(name);
  return it == sequences_.end() ? nullptr : &it->second;
}

void SpriteAtlas::readSheet(const std::filesystem::path& file) {
  const SheetReader reader(file);
  const Json doc = readContentFile(file);
  // Comes first because it also establishes that the document is an object, which the lookups
  // below rely on.
  reader.onlyKeys(doc, "", {"image", "pixelsPerUnit", "sprites", "sequences"});
  const std::filesystem::path image = reader.image(doc);
  // Read before the sprites, since frame() checks every rect against it.
  const glm::ivec2 imageSize = reader.pngSize(image);
  const float sheetPpu = reader.pixelsPerUnit(doc, "pixelsPerUnit", DEFAULT_PIXELS_PER_UNIT);
  // A sheet may leave out its sprites or its sequences; the missing part is read as an empty
  // object.
  const Json sprites = doc.value("sprites", Json::object());
  reader.object(sprites, "sprites");
  for (const auto& [name, entry] : sprites.items()) {
    const std::string field = "sprites." + name;
    reader.onlyKeys(entry, field, {"rect", "pivot", "pixelsPerUnit"});
    addSprite(file, Sprite(name, image, imageSize, reader.frame(entry, field, imageSize),
                           reader.pivot(entry, field),
                           reader.pixelsPerUnit(entry, field + ".pixelsPerUnit", sheetPpu)));
  }
  const Json sequences = doc.value("sequences", Json::object());
  reader.object(sequences, "sequences");
  for (const auto& [name, frames] : sequences.items()) {
    const std::string field = "sequences." + name;
    // Sequences have names of their own, apart from the sprites', so a sequence may share its name
    // with a sprite.
    if (sequences_.count(name)) reader.fail(field, "the sequence \"" + name + "\" is also in another sheet");
    if (!frames.is_array() ||
        !std::all_of(frames.begin(), frames.end(), [](const Json& f) { return f.is_string(); })) {
      reader.fail(field, "expected a list of sprite names, got " + ContentError::excerpt(frames));
    }
    sequences_[name] = frames.get<std::vector<std::string>>();
    // Kept so that checkSequences() can name the sheet at fault after all the sheets have been
    // read.
    sequenceSheet_[name] = file;
  }
}

void SpriteAtlas::addSprite(const std::filesystem::path& file, Sprite sprite) {
  const std::string name = sprite.name();
  // Checked before storing because emplace would silently keep the earlier sprite.
  if (sprites_.count(name)) {
    throw ContentError(file.string(), "", "sprites." + name,
                       "the sprite \"" + name + "\" is also in another sheet");
  }
  sprites_.emplace(name, std::move(sprite));
}

// After every sheet is in, since a sequence may use frames of another sheet.
void SpriteAtlas::checkSequences() const {
  for (const auto& [name, frames] : sequences_) {
    for (const std::string& frame : frames) {
      if (!sprites_.count(frame)) {
        // at() finds an entry for every sequence, as readSheet() fills both maps together.
        throw ContentError(sequenceSheet_.at(name).string(), "", "sequences." + name,
                           "no sprite \"" + frame + "\" in any sheet");
      }
    }
  }
}

std::unique_ptr<SpriteAtlas> ResourceTraits<SpriteAtlas>::load(Resources& resources,
                                                               const std::string& path) {
  return SpriteAtlas::read(resources.contentDir() / "resources" / path);
}

}  // namespace zapt
