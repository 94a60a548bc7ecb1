/*
 * Checks how sprite sheets are read from a folder of JSON files and PNG images, and how the
 * sprites in them are then found by name. The first tests use the engine's own resources and go
 * through Resources, the atlas and a scene file; the later ones write small sheets into a scratch
 * folder and read that directly. Sprites of different sheets share one set of names. Faulty
 * content is reported with a ContentError whose text leads to the file or field.
 */
#include <fstream>

#include "engine/content/ContentError.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/EngineTest.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {
namespace {

using SpriteAtlasTest = testing::EngineTest;

TEST_F(SpriteAtlasTest, SpritesLoadByNameWithTheirSheetOrOwnPixelsPerUnit) {
  Sprite* block = Resources::Load<Sprite>("block");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->name(), "block");
  EXPECT_EQ(block->path(), "block");
  EXPECT_EQ(block->image().filename(), "render.png");
  EXPECT_EQ(block->imageSize(), glm::ivec2(64, 32));
  EXPECT_EQ(block->rect(), (Rect{0, 0, 32, 16}));
  EXPECT_EQ(block->pixelsPerUnit(), 16);
  // 32 x 16 pixels at 16 pixels per unit make 2 x 1 units.
  EXPECT_EQ(block->size(), glm::vec2(2, 1));
  // Pivot at the bottom centre: the sprite stands on its origin.
  EXPECT_EQ(block->bounds().min(), glm::vec3(-1, 0, 0));
  EXPECT_EQ(block->bounds().max(), glm::vec3(1, 1, 0));

  Sprite* dot = Resources::Load<Sprite>("dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->pivot(), glm::vec2(0.5f));
  EXPECT_EQ(dot->size(), glm::vec2(1, 1));
  // The frame's bottom-left is image pixel (32, 16) counted from the top.
  EXPECT_EQ(dot->uv({0, 0}), glm::vec2(0.5f, 0.5f));
  // The frame's top-right is image pixel (40, 8): 40 / 64 = 0.625 and 8 / 32 = 0.25. Sprite
  // coordinates grow upwards while v grows downwards, so the top has the smaller v. The frame is 8
  // pixels wide for one unit, half of what "block" uses.
  EXPECT_EQ(dot->uv({1, 1}), glm::vec2(0.625f, 0.25f));

  // An unknown name gives null here, while the same mistake in a scene file throws.
  EXPECT_EQ(Resources::Load<Sprite>("no_such_sprite"), nullptr);
  // Loading again returns the same object, so sprites can be compared by pointer.
  EXPECT_EQ(Resources::Load<Sprite>("block"), block);
}

TEST_F(SpriteAtlasTest, SequencesListFramesInOrder) {
  const SpriteAtlas& atlas = SpriteAtlas::of(engine().resources());
  ASSERT_NE(atlas.sequence("blink"), nullptr);
  EXPECT_EQ(*atlas.sequence("blink"), (std::vector<std::string>{"block", "dot"}));
  // Sprites and sequences are looked up separately: the name of a sprite does not count as a
  // sequence of one frame.
  EXPECT_EQ(atlas.sequence("block"), nullptr);
}

TEST_F(SpriteAtlasTest, ARendererNamesItsSpriteInContent) {
  testing::ScratchFolder scratch;
  scratch.put("s.json", R"({"name": "S", "objects": [{"name": "Box", "components": [
      {"type": "SpriteRenderer", "sprite": {"sprite": "dot"}, "flipX": true, "sortingOrder": 3}]}]})");
  engine().loadSceneFile(scratch / "s.json");
  auto* renderer = GameObject::Find("Box")->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The name in the content has become the shared sprite itself by the time the scene is loaded.
  EXPECT_EQ(renderer->sprite, Resources::Load<Sprite>("dot"));
  EXPECT_TRUE(renderer->flipX);
  EXPECT_EQ(renderer->sortingOrder, 3);

  scratch.put("bad.json", R"({"name": "S", "objects": [{"name": "Box", "components": [
      {"type": "SpriteRenderer", "sprite": {"sprite": "missing"}}]}]})");
  EXPECT_THROW(engine().loadSceneFile(scratch / "bad.json"), ContentError);
}

// A scratch folder with one real image, a.png, and one file that has the extension of an image but
// not its contents. Tests add the sheets they need, and a fresh object starts without any.
class SheetFolder {
 public:
  SheetFolder() {
    // The image is 64 x 32 pixels, the size that the rectangles in the sheets below are measured
    // against.
    std::filesystem::copy_file(testing::fixtureContent() / "resources/sprites/render.png",
                               scratch_ / "a.png");
    scratch_.put("text.png", "not an image at all, just words");
  }
  void sheet(const std::string& name, const std::string& json) const {
    scratch_.put(name + ".sheet.json", json);
  }
  const std::filesystem::path& path() const { return scratch_.path(); }

 private:
  testing::ScratchFolder scratch_;
};

TEST(SpriteAtlasRead, AMissingFolderHoldsNoSprites) {
  // A game without sprites is valid, so this gives an empty atlas and no error.
  EXPECT_EQ(SpriteAtlas::read("/nonexistent/sprites")->spriteCount(), 0u);
}

TEST(SpriteAtlasRead, MalformedSheetsAreRefusedNamingTheField) {
  struct Case {
    const char* sheet;
    // A piece of text the error must contain, so that whoever wrote the sheet can find the
    // mistake.
    const char* mentions;
  };
  // Each sheet has one mistake. The rectangle at x = 60 with width 8 ends at 68, past the image's
  // 64 pixels. Misspelled or unknown fields such as "pivt" are refused instead of ignored. The
  // last sheet breaks off in the middle, so there is no field to name and the error gives the
  // file.
  const Case cases[] = {
      {R"({"image": "gone.png", "sprites": {}})", "image"},
      {R"({"image": "../a.png", "sprites": {}})", "image"},
      {R"({"image": "text.png", "sprites": {}})", "not a PNG"},
      {R"({"image": "a.png", "sprites": {"s": {"rect": [60, 0, 8, 8]}}})", "sprites.s.rect"},
      {R"({"image": "a.png", "sprites": {"s": {"rect": [0, 0, 8]}}})", "sprites.s.rect"},
      {R"({"image": "a.png", "sprites": {"s": {"rect": [0, 0, 0, 8]}}})", "positive width"},
      {R"({"image": "a.png", "sprites": {"s": {}}})", "needs a rect"},
      {R"({"image": "a.png", "sprites": {"s": {"rect": [0, 0, 8, 8], "pivt": [0, 0]}}})", "sprites.s.pivt"},
      {R"({"image": "a.png", "sprites": {"s": {"rect": [0, 0, 8, 8], "pixelsPerUnit": 0}}})",
       "pixelsPerUnit"},
      {R"({"image": "a.png", "sprites": {"s": {"rect": [0, 0, 8, 8]}}, "sequences": {"q": ["s", "t"]}})",
       "no sprite \"t\""},
      {R"({"image": "a.png", "sprites": [1]})", "sprites"},
      {R"({"image": "a.png", "sprites": {}, "frames": {}})", "frames"},
      {R"({"image": "a.png", "sprites": {)", "a.sheet.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    // A new folder for each case keeps the sheet of the previous one from being read again.
    SheetFolder folder;
    folder.sheet("a", c.sheet);
    try {
      SpriteAtlas::read(folder.path());
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

// A renderer makes the sheets ready that the loaded content can show, before any is drawn.
TEST(SpriteAtlasRead, TheSheetsInUseAreThoseOfTheSpritesFoundOnceEachInTheOrderAskedFor) {
  SheetFolder folder;
  // The second sheet needs an image path of its own, since images in use are told apart by their
  // path.
  std::filesystem::copy_file(folder.path() / "a.png", folder.path() / "b.png");
  folder.sheet("a", R"({"image": "a.png", "sprites": {"s": {"rect": [0, 0, 8, 8]}}})");
  folder.sheet(
      "b", R"({"image": "b.png", "sprites": {"t": {"rect": [0, 0, 8, 8]}, "u": {"rect": [8, 0, 8, 8]}}})");
  const auto atlas = SpriteAtlas::read(folder.path());
  // Reading the sheets marks none of them as in use; finding or noting a sprite does.
  EXPECT_TRUE(atlas->imagesInUse().empty());
  atlas->find("t");
  atlas->find("missing");
  // "t" has already brought in b.png, so "u" adds nothing and "s" adds a.png. The unknown name
  // before it leaves no trace. The result is b.png, then a.png, although the sheets would sort the
  // other way round.
  atlas->noteInUse({"u", "s", "t"});
  ASSERT_EQ(atlas->imagesInUse().size(), 2u);
  EXPECT_EQ(atlas->imagesInUse()[0].filename(), "b.png");
  EXPECT_EQ(atlas->imagesInUse()[1].filename(), "a.png");
}

TEST(SpriteAtlasRead, NamesAreSharedAcrossSheets) {
  SheetFolder folder;
  folder.sheet("a", R"({"image": "a.png", "sprites": {"s": {"rect": [0, 0, 8, 8]}}})");
  // The sequence names "s" from the other sheet, so frames are looked up among the sprites of the
  // whole folder. Two sheets may also cut their sprites from the same image.
  folder.sheet(
      "b", R"({"image": "a.png", "sprites": {"t": {"rect": [8, 0, 8, 8]}}, "sequences": {"q": ["s", "t"]}})");
  EXPECT_EQ(SpriteAtlas::read(folder.path())->spriteCount(), 2u);

  // "s" is already taken by sheet a. A different rectangle does not make it a different sprite,
  // and the error names this sheet.
  folder.sheet("c", R"({"image": "a.png", "sprites": {"s": {"rect": [0, 0, 4, 4]}}})");
  try {
    SpriteAtlas::read(folder.path());
    ADD_FAILURE() << "a duplicate name was accepted";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("c.sheet.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("also in another sheet"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zapt
