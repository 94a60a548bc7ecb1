#pragma once
#include <filesystem>

#include "engine/content/ReadContext.hpp"

namespace zapt {

// Parses a JSON content file; a missing or malformed file is a ContentError naming it.
Json readContentFile(const std::filesystem::path& file);

}  // namespace zapt
