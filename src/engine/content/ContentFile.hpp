#pragma once
#include <filesystem>
#include <string_view>

#include "engine/content/ReadContext.hpp"

namespace zapt {

// A content file nests lists and objects at most this deep.
constexpr int MAX_CONTENT_NESTING = 100;

// Parses a JSON content file; a missing, unreadable, oversized, too deeply nested or malformed file
// is a ContentError naming it. Only a regular file is read (never a folder, a pipe or a device).
Json readContentFile(const std::filesystem::path& file);

// The same for content already in memory, named `name` in errors.
Json parseContent(std::string_view text, const std::string& name);

// True for a regular file; false, never an exception, for anything else, including a path the
// file system cannot look up at all.
bool isContentFile(const std::filesystem::path& file);

// Whether each name along the path, and the whole path, fit the file system's limits.
bool fitsFileSystem(const std::filesystem::path& file);

}  // namespace zapt
