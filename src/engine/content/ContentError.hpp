#pragma once
#include <stdexcept>
#include <string>

namespace zapt {

// Bad content: names the file, the object path and the field, so the designer can find it.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& objectPath, const std::string& field,
               const std::string& problem)
      : std::runtime_error(format(file, objectPath, field, problem)) {}
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}

 private:
  static std::string format(const std::string& file, const std::string& objectPath, const std::string& field,
                            const std::string& problem) {
    std::string text = file;
    if (!objectPath.empty()) text += ": " + objectPath;
    if (!field.empty()) text += ": " + field;
    return text + ": " + problem;
  }
};

}  // namespace zapt
