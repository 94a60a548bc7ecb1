#include "engine/content/ContentFile.hpp"

#include <fstream>

#include "engine/content/ContentError.hpp"

namespace zapt {

Json readContentFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file.string(), "", "", "cannot open the file");
  try {
    return Json::parse(in);
  } catch (const Json::parse_error& e) {
    throw ContentError(file.string(), "", "", std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace zapt
