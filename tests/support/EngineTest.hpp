#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {

// The content folder of the engine tests.
std::filesystem::path fixtureContent();
// The game's own content as the build made it (scenes, templates, generated art and sound).
std::filesystem::path gameContent();

// A running engine on the fixture content with a fresh data folder and an empty scene.
// Every test starts from class-wide fields at their initial values.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : EngineTest(fixtureContent()) {}
  // `build` picks the scene list: "main" or "classic".
  explicit EngineTest(const std::filesystem::path& contentDir, const std::string& build = "main");
  ~EngineTest() override;

  Engine& engine() { return engine_; }
  // Runs frames of exactly 1/60 s.
  void tick(int frames = 1);
  // A new awake object in the running scene.
  GameObject& make(const std::string& name = "Object");
  const std::filesystem::path& dataDir() const { return scratch_.path(); }

 private:
  ScratchFolder scratch_;
  Engine engine_;
};

// The same on the game's content.
class GameTest : public EngineTest {
 protected:
  GameTest() : EngineTest(gameContent()) {}
};

}  // namespace zapt::testing
