/*
 * Reads JSON content and reports failures as a ContentError with the file's name. readContentFile
 * checks the kind and size of a file before it loads the text, then hands it to parseContent,
 * which stops at the nesting limit while parsing. The two path checks stand apart and answer with
 * true or false.
 */
#include "engine/content/ContentFile.hpp"

#include <climits>
#include <fstream>
#include <iterator>

#include "engine/content/ContentError.hpp"

namespace zapt {

namespace {
// 128 MiB in bytes; shifting back by 20 gives the 128 shown in the message.
constexpr std::uintmax_t LARGEST_CONTENT_FILE = 128u << 20;
constexpr size_t LONGEST_NAME = NAME_MAX;
// PATH_MAX counts the closing zero byte and NAME_MAX does not, hence the one less.
constexpr size_t LONGEST_PATH = PATH_MAX - 1;

// Refuses a file nested too deeply before the reader (or anything after it) recurses through it.
bool limitNesting(int depth, Json::parse_event_t event, Json&) {
  // The outermost list or object starts at depth 0, so 100 levels pass and the 101st throws.
  if (depth >= MAX_CONTENT_NESTING &&
      (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
    throw ContentError("lists and objects nest deeper than " + std::to_string(MAX_CONTENT_NESTING) +
                       " levels");
  }
  return true;
}
}  // namespace

bool isContentFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

bool fitsFileSystem(const std::filesystem::path& file) {
  if (file.native().size() > LONGEST_PATH) return false;
  for (const std::filesystem::path& part : file) {
    if (part.native().size() > LONGEST_NAME) return false;
  }
  return true;
}

Json readContentFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code error;
  // The error_code form does not throw. A path that cannot be looked up gets a status that counts
  // as not existing, so the next line reports it.
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) throw ContentError(name, "", "", "cannot open the file");
  if (!std::filesystem::is_regular_file(status)) throw ContentError(name, "", "", "not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > LARGEST_CONTENT_FILE) {
    throw ContentError(name, "", "", "larger than " + std::to_string(LARGEST_CONTENT_FILE >> 20) + " MiB");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(name, "", "", "cannot open the file");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parseContent(text, name);
}

Json parseContent(std::string_view text, const std::string& name) {
  try {
    return Json::parse(text, limitNesting);
  } catch (const ContentError& e) {
    // limitNesting does not know the file, so its error is thrown again with the name added.
    throw ContentError(name, "", "", e.what());
  } catch (const Json::exception& e) {
    throw ContentError(name, "", "", std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace zapt
