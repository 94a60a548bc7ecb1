#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "e2e/QuorlBinary.hpp"
#include "e2e/WindowDisplay.hpp"
#include "platform/TempFolder.hpp"
#include "support/ChildProcess.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path CONTENT = ZAPT_BUILD_CONTENT;

// A sprite of the game's content whose picture is opaque and even around its pivot, with every
// channel bright enough that a tint in one primary colour shows which sprite is in front.
struct EvenSprite {
  std::string name;
  SDL_Color texel;
};

SDL_Color texelAt(SDL_Surface* rgba, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  return SDL_Color{p[0], p[1], p[2], p[3]};
}

bool evenAround(SDL_Surface* rgba, int x, int y, SDL_Color centre) {
  constexpr int REACH = 3, SPREAD = 12;
  for (int dy = -REACH; dy <= REACH; ++dy) {
    for (int dx = -REACH; dx <= REACH; ++dx) {
      const SDL_Color c = texelAt(rgba, x + dx, y + dy);
      if (c.a != 255 || std::abs(c.r - centre.r) > SPREAD || std::abs(c.g - centre.g) > SPREAD ||
          std::abs(c.b - centre.b) > SPREAD) {
        return false;
      }
    }
  }
  return std::min({centre.r, centre.g, centre.b}) > 60;
}

std::optional<EvenSprite> findEvenSprite(const fs::path& sheet) {
  const Json doc = Json::parse(std::ifstream(sheet));
  SDL_Surface* image = IMG_Load((sheet.parent_path() / doc["image"].get<std::string>()).c_str());
  if (!image) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(image);
  std::optional<EvenSprite> found;
  for (const auto& [name, sprite] : doc["sprites"].items()) {
    const Json& r = sprite["rect"];
    const Json pivot = sprite.value("pivot", Json::array({0.5, 0.5}));
    const int x = r[0].get<int>() + static_cast<int>(pivot[0].get<double>() * r[2].get<double>());
    const int y = r[1].get<int>() + static_cast<int>((1 - pivot[1].get<double>()) * r[3].get<double>());
    if (x - 3 < r[0].get<int>() || y - 3 < r[1].get<int>() || x + 3 >= r[0].get<int>() + r[2].get<int>() ||
        y + 3 >= r[1].get<int>() + r[3].get<int>()) {
      continue;
    }
    const SDL_Color centre = texelAt(rgba, x, y);
    if (evenAround(rgba, x, y, centre)) {
      found = EvenSprite{name, centre};
      break;
    }
  }
  SDL_FreeSurface(rgba);
  return found;
}

std::optional<EvenSprite> findEvenSprite() {
  std::vector<fs::path> sheets;
  for (const auto& entry : fs::directory_iterator(CONTENT / "resources" / "sprites")) {
    if (entry.path().string().ends_with(".sheet.json")) sheets.push_back(entry.path());
  }
  std::sort(sheets.begin(), sheets.end());
  for (const fs::path& sheet : sheets) {
    if (auto found = findEvenSprite(sheet)) return found;
  }
  return std::nullopt;
}

// quorl in a window on an X server of the test's own.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (WindowDisplay::installed()) display_ = std::make_unique<WindowDisplay>();
  }
  static void TearDownTestSuite() { display_.reset(); }
  void SetUp() override {
    if (!display_) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(display_->ready()) << display_->problem();
  }

  // Runs quorl with SDL_AUDIODRIVER set as given (empty: the machine's own). In a sanitized build the
  // window's graphics drivers are loaded and unloaded behind SDL, and what they keep can no longer
  // be traced to a library, so the windowed child runs without the leak check.
  RunResult quorl(const std::string& arguments, const std::string& audioDriver = "dummy") const {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string previous = asan ? asan : "";
    ::setenv("ASAN_OPTIONS", (previous.empty() ? "detect_leaks=0" : previous + ":detect_leaks=0").c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", audioDriver.c_str(), 1);
    RunResult result = runQuorl(arguments + " --data-dir " + (folder_ / "data").string());
    ::unsetenv("SDL_AUDIODRIVER");
    if (asan) {
      ::setenv("ASAN_OPTIONS", previous.c_str(), 1);
    } else {
      ::unsetenv("ASAN_OPTIONS");
    }
    return result;
  }
  fs::path writeScene(const std::string& name, const std::vector<Json>& objects) const {
    const fs::path file = folder_ / name;
    std::ofstream(file) << Json{{"name", "Window"}, {"objects", Json(objects)}}.dump();
    return file;
  }
  static Json camera() {
    return {{"name", "Main Camera"},
            {"tag", "MainCamera"},
            {"transform", {{"position", {0, 0, -10}}}},
            {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}};
  }

  inline static std::unique_ptr<WindowDisplay> display_;
  TempFolder folder_;
};

// The frame a run saved, and its pixels.
class Screenshot {
 public:
  explicit Screenshot(const fs::path& png) {
    if (SDL_Surface* read = IMG_Load(png.c_str())) {
      rgba_ = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(read);
    }
  }
  ~Screenshot() { SDL_FreeSurface(rgba_); }
  bool loaded() const { return rgba_ != nullptr; }
  int width() const { return rgba_->w; }
  int height() const { return rgba_->h; }
  SDL_Color at(int x, int y) const { return texelAt(rgba_, x, y); }
  // Pixels of the area that are nearly white.
  int whiteIn(const SDL_Rect& area) const {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) {
        const SDL_Color c = at(x, y);
        count += std::min({c.r, c.g, c.b}) > 200;
      }
    }
    return count;
  }

 private:
  SDL_Surface* rgba_ = nullptr;
};

TEST_F(WindowTest, TheScreenshotShowsTheNearerSpriteTheLabelAndTheFilledHalf) {
  const auto even = findEvenSprite();
  ASSERT_TRUE(even) << "the game's content has no sprite with an even, opaque middle";
  const auto tinted = [&](const std::string& name, float z, Json color) {
    return Json{{"name", name},
                {"transform", {{"position", {0, 0, z}}}},
                {"components",
                 {{{"type", "SpriteRenderer"}, {"sprite", {{"sprite", even->name}}}, {"color", color}}}}};
  };
  // In the 1280 x 720 window: the label's rectangle covers x 90..389, y 60..159; the bar's x 840..1039,
  // y 510..609, its left half filled.
  const Json ui = {
      {"name", "Canvas"},
      {"components", {{{"type", "Canvas"}, {"scaleMode", "ConstantPixelSize"}}, {{"type", "RectTransform"}}}},
      {"children",
       {{{"name", "Label"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {300, 100}}, {"anchoredPosition", {-400, 250}}},
           {{"type", "Text"}, {"text", "Zapt"}, {"fontSize", 64}, {"alignment", "MiddleCenter"}}}}},
        {{"name", "Bar"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}, {"anchoredPosition", {300, -200}}},
           {{"type", "Image"},
            {"color", {0, 1, 0, 1}},
            {"imageType", "Filled"},
            {"fillMethod", "Horizontal"},
            {"fillOrigin", 0},
            {"fillAmount", 0.5}}}}}}}};
  const fs::path scene = writeScene(
      "window.json", {camera(), tinted("Middle", 4, {1, 0, 0, 1}), tinted("Nearest", 0, {0, 0, 1, 1}),
                      tinted("Farthest", 8, {0, 1, 0, 1}), ui});
  const fs::path png = folder_ / "shot.png";
  const RunResult run = quorl("--scene-file " + scene.string() + " --frames 20 --screenshot " + png.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Screenshot shot(png);
  ASSERT_TRUE(shot.loaded());
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);

  const SDL_Color middle = shot.at(640, 360);
  EXPECT_LE(std::max(middle.r, middle.g), 25) << "only the blue-tinted nearest sprite shows at the centre";
  EXPECT_NEAR(middle.b, even->texel.b, 25);

  EXPECT_GT(shot.whiteIn({90, 60, 300, 100}), 200) << "the label's white letters";
  EXPECT_EQ(shot.whiteIn({0, 170, 1280, 550}), 0) << "nothing else on screen is white";

  const SDL_Color filled = shot.at(880, 560);
  EXPECT_GE(filled.g, 230);
  EXPECT_LE(std::max(filled.r, filled.b), 25);
  EXPECT_LE(shot.at(1000, 560).g, 40) << "the bar's right half is not filled";
}

// The hearts are drawn above the playfield: the bomb boss standing over the first heart of the stage's
// row covers the sky around it but leaves the heart as it was.
TEST_F(WindowTest, TheBombBossStandingOverAHeartLeavesItInView) {
  // Stage 1's camera: 26.7 pixels a unit, x = -1.6 at the centre of the window.
  const Json stageCamera = {{"name", "Main Camera"},
                            {"tag", "MainCamera"},
                            {"transform", {{"position", {-1.6, 0, -30}}}},
                            {"components", {{{"type", "Camera"}, {"orthographicSize", 13.5}}}}};
  const Json hearts = {{"template", "level/Hearts"}};
  const Json boss = {{"template", "bosses/Boss bomba"}, {"transform", {{"position", {-23.4, 9.6, -11.82}}}}};
  const auto shoot = [&](const std::string& name, const std::vector<Json>& objects) {
    const fs::path png = folder_ / (name + ".png");
    const RunResult run = quorl("--scene-file " + writeScene(name + ".json", objects).string() +
                                " --frames 5 --screenshot " + png.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return png;
  };
  const Screenshot alone(shoot("hearts", {stageCamera, hearts}));
  const Screenshot covered(shoot("boss", {stageCamera, hearts, boss}));
  ASSERT_TRUE(alone.loaded() && covered.loaded());
  // "Vida_1" at (-23.4, 9.6); a point of the boss 2.5 units right of and below it.
  const SDL_Color heart = alone.at(59, 104);
  EXPECT_GT(heart.r, 120) << "the heart is there to be covered";
  const SDL_Color heartUnderBoss = covered.at(59, 104);
  EXPECT_NEAR(heartUnderBoss.r, heart.r, 8);
  EXPECT_NEAR(heartUnderBoss.g, heart.g, 8);
  EXPECT_NEAR(heartUnderBoss.b, heart.b, 8);
  const SDL_Color sky = alone.at(125, 171);
  const SDL_Color bossBody = covered.at(125, 171);
  EXPECT_GT(std::abs(bossBody.r - sky.r) + std::abs(bossBody.g - sky.g) + std::abs(bossBody.b - sky.b), 60)
      << "the boss is drawn around the heart";
}

TEST_F(WindowTest, AVideoPlaysInTheWindowToItsEndAndReportsIt) {
  // The clip lives in the build's content for the length of the test, where the game finds clips.
  const fs::path clips = CONTENT / "resources" / ("e2e-window-" + std::to_string(::getpid()));
  fs::create_directories(clips);
  const auto removeClips = std::unique_ptr<const fs::path, void (*)(const fs::path*)>(
      &clips, [](const fs::path* p) { fs::remove_all(*p); });
  ASSERT_EQ(
      ChildProcess::run({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=160x90:r=10:d=1",
                         "-c:v", "libvpx", (clips / "red.webm").string()}),
      0);
  std::ofstream(clips / "red.video.json")
      << Json{{"file", "red.webm"}, {"length", 1.0}, {"width", 160}, {"height", 90}, {"fps", 10}}.dump();
  const Json player = {{"name", "Screen"},
                       {"components",
                        {{{"type", "VideoPlayer"},
                          {"clip", {{"clip", clips.filename().string() + "/red"}}},
                          {"renderMode", "CameraFarPlane"}}}}};
  const fs::path scene = writeScene("video.json", {camera(), player});
  const fs::path png = folder_ / "video.png";
  const fs::path dump = folder_ / "dump.json";
  const RunResult run = quorl("--scene-file " + scene.string() + " --frames 120 --screenshot " +
                              png.string() + " --dump " + dump.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const Json frames = Json::parse(std::ifstream(dump))["frames"];
  const Json fields = [&] {
    for (const Json& object : frames[0]["objects"]) {
      if (object["name"] == "Screen") return object["components"][0]["fields"];
    }
    return Json();
  }();
  ASSERT_FALSE(fields.is_null()) << "the dump has the player";
  EXPECT_TRUE(fields["isPrepared"].get<bool>()) << "the clip was decoded";
  EXPECT_FALSE(fields["isPlaying"].get<bool>()) << "a clip that does not loop stops at its end";
  EXPECT_NEAR(fields["time"].get<double>(), 1.0, 1e-6);

  const Screenshot shot(png);
  ASSERT_TRUE(shot.loaded());
  const SDL_Color centre = shot.at(640, 360);
  EXPECT_GE(centre.r, 220) << "the last frame stays on show";
  EXPECT_LE(std::max(centre.g, centre.b), 30);
}

// The window opens at the size it was left at, and its place is kept again at the end; a first
// start keeps the usual size.
TEST_F(WindowTest, TheWindowOpensAtTheSizeItWasLeftAt) {
  const fs::path scene = writeScene("placed.json", {camera()});
  const fs::path prefs = folder_ / "data" / "prefs.json";
  auto kept = [&] { return Json::parse(std::ifstream(prefs)); };
  const RunResult first = quorl("--scene-file " + scene.string() + " --frames 5");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(kept()["windowWidth"], 1280);
  EXPECT_EQ(kept()["windowHeight"], 720);
  EXPECT_EQ(kept()["fullscreen"], "false");

  std::ofstream(prefs) << Json{{"windowX", 40},       {"windowY", 30},         {"windowWidth", 900},
                               {"windowHeight", 500}, {"fullscreen", "false"}, {"Level", 2}}
                              .dump();
  const RunResult again = quorl("--scene-file " + scene.string() + " --frames 5");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(kept()["windowWidth"], 900);
  EXPECT_EQ(kept()["windowHeight"], 500);
  EXPECT_EQ(kept()["Level"], 2) << "the player's own keys stay as they were";

  // A size asked for on the command line is not the player's habit: it is neither used nor kept.
  const RunResult asked = quorl("--scene-file " + scene.string() + " --frames 5 --window 640x360");
  ASSERT_EQ(asked.exitCode, 0) << asked.output;
  EXPECT_EQ(kept()["windowWidth"], 900);
}

TEST_F(WindowTest, WithoutASoundDeviceTheGameLogsOneLineAndRunsSilent) {
  const fs::path scene = writeScene("quiet.json", {camera()});
  const RunResult silent = quorl("--scene-file " + scene.string() + " --frames 30 --log", "no-such-driver");
  EXPECT_EQ(silent.exitCode, 0) << silent.output;
  EXPECT_NE(silent.output.find("No audio device, running silent"), std::string::npos) << silent.output;
  const RunResult sounding = quorl("--scene-file " + scene.string() + " --frames 30 --log", "dummy");
  EXPECT_EQ(sounding.exitCode, 0) << sounding.output;
  EXPECT_EQ(sounding.output.find("No audio device"), std::string::npos) << sounding.output;
}

TEST_F(WindowTest, WithNoDisplayTheGameSaysSoAndRunsHeadless) {
  const fs::path scene = writeScene("nowhere.json", {camera()});
  const std::string display = std::getenv("DISPLAY");
  ::unsetenv("DISPLAY");
  const RunResult run = quorl("--scene-file " + scene.string() + " --frames 5");
  ::setenv("DISPLAY", display.c_str(), 1);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
}

// Where stage 1 puts things in a window of the given size: its camera (x -1.6, 27 units tall)
// draws into the whole window when it is at least 16:9, else into a centred full-width 16:9 band;
// the screen-space HUD scales from 1280 x 720 by the mean of the two sides' ratios.
struct StageOneLayout {
  int width, height;
  float bandTop() const { return std::max(0.0f, (height - width * 9.0f / 16.0f) / 2); }
  float pixelsPerUnit() const { return (height - 2 * bandTop()) / 27.0f; }
  SDL_Point world(float x, float y) const {
    return {static_cast<int>(width / 2.0f + (x + 1.6f) * pixelsPerUnit()),
            static_cast<int>(bandTop() + (13.5f - y) * pixelsPerUnit())};
  }
  float hudScale() const { return std::sqrt(width / 1280.0f * (height / 720.0f)); }
  // A HUD rectangle anchored to the top-left (dx > 0) or top-right (dx < 0) corner.
  SDL_Rect corner(float dx, float dy, float w, float h) const {
    const float s = hudScale();
    const float left = dx >= 0 ? dx * s : width + dx * s - w * s;
    return {static_cast<int>(left), static_cast<int>(dy * s), static_cast<int>(w * s),
            static_cast<int>(h * s)};
  }
};

int pixelsIn(const Screenshot& shot, const SDL_Rect& area, bool (*wanted)(SDL_Color)) {
  int count = 0;
  for (int y = std::max(0, area.y); y < std::min(shot.height(), area.y + area.h); ++y) {
    for (int x = std::max(0, area.x); x < std::min(shot.width(), area.x + area.w); ++x)
      count += wanted(shot.at(x, y));
  }
  return count;
}

bool heartRed(SDL_Color c) { return c.r > 170 && c.g < 90 && c.b < 100; }
bool buttonBlue(SDL_Color c) { return c.b > 150 && c.r < 110; }

class ScreenShape : public WindowTest, public ::testing::WithParamInterface<StageOneLayout> {};

// Stage 1 a moment after it starts, before any ball comes near the top: the three hearts, the score
// and the pause button are in the window, drawn whole and with nothing over them.
TEST_P(ScreenShape, StageOneShowsTheHeartsTheScoreAndThePauseButton) {
  const StageOneLayout& layout = GetParam();
  const fs::path png = folder_ / "stage.png";
  const std::string size = std::to_string(layout.width) + "x" + std::to_string(layout.height);
  const RunResult run =
      quorl("--scene Pantalla0 --seed 3 --frames 30 --window " + size + " --screenshot " + png.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Screenshot shot(png);
  ASSERT_TRUE(shot.loaded());
  ASSERT_EQ(shot.width(), layout.width);
  ASSERT_EQ(shot.height(), layout.height);

  const int side = static_cast<int>(1.6f * layout.pixelsPerUnit());  // about two thirds of a heart
  for (int i = 0; i < 3; ++i) {
    const SDL_Point heart = layout.world(-23.4f + 4 * i, 9.6f);
    EXPECT_GT(pixelsIn(shot, {heart.x - side / 2, heart.y - side / 2, side, side}, heartRed), side * side / 3)
        << "heart " << i + 1 << " around " << heart.x << "," << heart.y;
  }
  EXPECT_GT(shot.whiteIn(layout.corner(30, 20, 60, 60)), 60) << "the score's white 0 in the top-left corner";
  const SDL_Rect pause = layout.corner(-30, 84, 76, 76);
  EXPECT_GT(pixelsIn(shot, pause, buttonBlue), pause.w * pause.h / 3)
      << "the pause button in the top-right corner";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape,
                         ::testing::Values(StageOneLayout{960, 720}, StageOneLayout{1280, 576}),
                         [](const auto& named) {
                           return std::to_string(named.param.width) + "x" +
                                  std::to_string(named.param.height);
                         });

TEST(WindowFlags, AScreenshotIsAPngOfAWindowsFrame) {
  for (const char* bad : {"--screenshot shot.jpg", "--screenshot png", "--screenshot .png", "--screenshot",
                          "--headless --screenshot shot.png"}) {
    const RunResult run = runQuorl(std::string("--frames 1 ") + bad);
    EXPECT_EQ(run.exitCode, 2) << bad;
    EXPECT_NE(run.output.find("--screenshot"), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace zapt::testing
