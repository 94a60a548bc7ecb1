#pragma once
#include <SDL_image.h>

#include <fstream>
#include <memory>

#include "engine/content/ReadContext.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Screen.hpp"
#include "platform/OffscreenTest.hpp"
#include "platform/TempFolder.hpp"
#include "platform/sdl/FrameCapture.hpp"
#include "platform/sdl/SdlDrawing.hpp"

namespace zapt::testing {

// An engine on a content folder of its own, drawing into a 160 x 120 offscreen frame through the
// desktop runtime's drawing module. The camera shows 10 pixels per world unit. Two sprites, both
// 2 x 2 units: "quad" (red top-left, green top-right, blue bottom-left, white bottom-right, pivot
// at the centre; "quadBase" is the same picture with its pivot at the bottom centre) and "white".
class PaintedFrameTest : public OffscreenTest {
 protected:
  static constexpr SDL_Color RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255},
      WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255};

  void SetUp() override {
    OffscreenTest::SetUp();
    if (HasFatalFailure()) return;
    writeSheet();
    engine_ = std::make_unique<Engine>(EngineConfig{content_.path(), content_ / "data", 1u, "main"});
    Screen::setSize(WIDTH, HEIGHT);
    drawing_ = std::make_unique<SdlDrawing>(renderer(), ZAPT_BUILD_CONTENT, ZAPT_VIDEO_MODULE);
    drawing_->attach(*engine_, &frame_, nullptr);
  }
  void TearDown() override {
    engine_.reset();
    drawing_.reset();
    OffscreenTest::TearDown();
  }

  // A camera 10 units in front of the scene, with 10 pixels per unit, plus `objects`; one frame.
  void draw(Json objects, Json cameraFields = Json::object()) {
    Json cameraComponent = {{"type", "Camera"}, {"orthographicSize", 6}};
    cameraComponent.update(cameraFields);
    // `draw({one})` arrives as that one object under clang and as a list of it under g++.
    if (!objects.is_array()) objects = Json::array({objects});
    objects.insert(objects.begin(), Json{{"name", "Camera"},
                                         {"tag", "MainCamera"},
                                         {"transform", {{"position", {0, 0, -10}}}},
                                         {"components", {cameraComponent}}});
    std::ofstream(content_ / "scene.json") << Json{{"name", "Painted"}, {"objects", objects}}.dump();
    engine_->loadSceneFile(content_ / "scene.json");
    frames(1);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_->tick(1.0 / 60.0);
  }

  static Json sprite(const std::string& name, const std::string& spriteName, Json transform = Json::object(),
                     Json fields = Json::object()) {
    Json renderer = {{"type", "SpriteRenderer"}, {"sprite", {{"sprite", spriteName}}}};
    renderer.update(fields);
    return {{"name", name}, {"transform", transform}, {"components", {renderer}}};
  }

  // A screen-space canvas at one pixel per unit (or scaled from `reference`) holding `children`.
  static Json canvas(Json children, Json canvasFields = {{"scaleMode", "ConstantPixelSize"}}) {
    if (!children.is_array()) children = Json::array({children});
    Json component = {{"type", "Canvas"}};
    component.update(canvasFields);
    return {
        {"name", "Canvas"}, {"components", {component, {{"type", "RectTransform"}}}}, {"children", children}};
  }

  // A UI object centred on its parent, `size` units large, with `graphic` on it.
  static Json centred(const std::string& name, glm::vec2 size, Json graphic) {
    return {{"name", name},
            {"components", {{{"type", "RectTransform"}, {"sizeDelta", {size.x, size.y}}}, graphic}}};
  }

  SDL_Color at(int x, int y) const {
    const unsigned p = frame_.pixel(x, y);
    return SDL_Color{Uint8(p >> 24), Uint8(p >> 16), Uint8(p >> 8), Uint8(p)};
  }
  // Within a few steps on each channel: filtering and blending round.
  static ::testing::AssertionResult near(SDL_Color actual, SDL_Color expected) {
    const auto off = [](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) > 8; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
      return ::testing::AssertionFailure()
             << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << "), want ("
             << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
  }

  Engine& engine() { return *engine_; }
  const TempFolder& content() const { return content_; }
  const FrameCapture& frame() const { return frame_; }

 private:
  void writeSheet() {
    std::filesystem::create_directories(content_ / "resources" / "sprites");
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    const auto fill = [&](SDL_Rect r, SDL_Color c) {
      SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, c.r, c.g, c.b, c.a));
    };
    fill({0, 0, 10, 10}, RED);
    fill({10, 0, 10, 10}, GREEN);
    fill({0, 10, 10, 10}, BLUE);
    fill({10, 10, 10, 10}, WHITE);
    fill({20, 0, 20, 20}, WHITE);
    IMG_SavePNG(sheet, (content_ / "resources" / "sprites" / "quad.png").c_str());
    SDL_FreeSurface(sheet);
    std::ofstream(content_ / "resources" / "sprites" / "quad.sheet.json") << R"({
      "image": "quad.png", "pixelsPerUnit": 10,
      "sprites": {
        "quad": {"rect": [0, 0, 20, 20], "pivot": [0.5, 0.5]},
        "quadBase": {"rect": [0, 0, 20, 20], "pivot": [0.5, 0]},
        "white": {"rect": [20, 0, 20, 20], "pivot": [0.5, 0.5]}
      }})";
  }

  TempFolder content_;
  std::unique_ptr<SdlDrawing> drawing_;
  FrameCapture frame_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace zapt::testing
