// The scene and template reader: any bytes as a scene file (loaded and run for two frames) and as a
// template. Bad content must end in a ContentError, nothing else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/ObjectReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

namespace {
zapt::Engine& engine() {
  static zapt::Engine running([] {
    zapt::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "quorl-fuzz-scene-data";
    return config;
  }());
  return running;
}

void asScene(const zapt::Json& doc) {
  engine().replaceScene(doc, "fuzz.json", -1);
  engine().tick(1.0 / 60);
  engine().tick(1.0 / 60);
}

void asTemplate(const zapt::Json& doc) {
  zapt::Scene templates("fuzz", -1, false);
  zapt::ObjectReader reader(templates, "fuzz.json");
  reader.build(doc, nullptr);
  reader.resolveFields();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zapt::Json doc;
  try {
    doc = zapt::parseContent(text, "fuzz.json");
  } catch (const zapt::ContentError&) {
    return 0;
  }
  for (auto read : {asTemplate, asScene}) {
    try {
      read(doc);
    } catch (const zapt::ContentError&) {
    }
  }
  return 0;
}
