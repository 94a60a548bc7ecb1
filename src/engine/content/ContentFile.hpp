#pragma once
#include <filesystem>

#include "engine/content/ReadContext.hpp"

namespace zapt {

// A content file nests lists and objects at most this deep.
constexpr int kMaxContentNesting = 100;

// Parses a JSON content file; a missing, unreadable, oversized, too deeply nested or malformed file
// is a ContentError naming it. Only a regular file is read (never a folder, a pipe or a device).
Json readContentFile(const std::filesystem::path& file);

// True for a regular file; false, never an exception, for anything else, including a path the
// file system cannot look up at all.
bool isContentFile(const std::filesystem::path& file);

// Whether each name along the path, and the whole path, fit the file system's limits.
bool fitsFileSystem(const std::filesystem::path& file);

}  // namespace zapt
