#include "support/EngineTest.hpp"

#include <unistd.h>

#include <atomic>

namespace zapt::testing {

std::filesystem::path fixtureContent() { return std::filesystem::path(ZAPT_TEST_FIXTURES) / "content"; }

std::filesystem::path gameContent() { return ZAPT_BUILD_CONTENT; }

std::filesystem::path EngineTest::freshDataDir() {
  static std::atomic<int> counter{0};
  const auto dir = std::filesystem::temp_directory_path() /
                   ("zapt-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  return dir;
}

EngineTest::EngineTest(const std::filesystem::path& contentDir)
    : dataDir_(freshDataDir()), engine_(EngineConfig{contentDir, dataDir_, 1234u, "main"}) {}

EngineTest::~EngineTest() {
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void EngineTest::tick(int frames) {
  for (int i = 0; i < frames; ++i) engine_.tick(1.0 / 60.0);
}

GameObject& EngineTest::make(const std::string& name) { return GameObject::Create(name); }

}  // namespace zapt::testing
