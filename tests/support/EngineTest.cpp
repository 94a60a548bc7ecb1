/*
 * Supplies the content folders and an engine that tests step by hand. The scratch folder is
 * declared before the engine, so it exists when the engine is built and is removed only after the
 * engine is gone.
 */
#include "support/EngineTest.hpp"

namespace zapt::testing {

std::filesystem::path fixtureContent() { return std::filesystem::path(ZAPT_TEST_FIXTURES) / "content"; }

std::filesystem::path gameContent() { return ZAPT_BUILD_CONTENT; }

EngineTest::EngineTest(const std::filesystem::path& contentDir, const std::string& build)
    : engine_(EngineConfig{contentDir, scratch_.path(), 1234u, build}) {}

EngineTest::~EngineTest() = default;

void EngineTest::tick(int frames) {
  for (int i = 0; i < frames; ++i) engine_.tick(1.0 / 60.0);
}

GameObject& EngineTest::make(const std::string& name) { return GameObject::Create(name); }

}  // namespace zapt::testing
