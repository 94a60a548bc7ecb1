/*
 * Reads and writes single-line text files through the bound data folder. Both directions get it
 * from Folder, which logs and returns null when none is bound.
 */
#include "engine/services/TextFile.hpp"

#include "engine/services/Log.hpp"

namespace zapt {

void TextFile::bind(const DataFolder* folder) { bound_ = folder; }

void TextFile::Reset() { bound_ = nullptr; }

const DataFolder* TextFile::Folder(std::string_view name) {
  if (!bound_) {
    Log::Write("no data folder for the text file \"" + std::string(name) + "\"");
  }
  return bound_;
}

std::optional<std::string> TextFile::ReadFirstLine(std::string_view name) {
  const DataFolder* folder = Folder(name);
  std::optional<std::string> text = folder ? folder->read(name) : std::nullopt;
  if (!text) {
    return std::nullopt;
  }
  // Text without a line feed is returned whole, even if it ends in a carriage return.
  const std::size_t end = text->find('\n');
  if (end == std::string::npos) {
    return text;
  }
  // For "ab\r\ncd" end is 3 and the text is cut to 2 characters; end > 0 guards a leading line
  // feed.
  const bool crlf = end > 0 && (*text)[end - 1] == '\r';
  text->resize(crlf ? end - 1 : end);
  return text;
}

bool TextFile::WriteLine(std::string_view name, std::string_view line) {
  if (line.find_first_of("\r\n") != std::string_view::npos) {
    Log::Write("refused to write a line break into the text file \"" + std::string(name) + "\"");
    return false;
  }
  const DataFolder* folder = Folder(name);
  return folder && folder->write(name, std::string(line) + "\n");
}

}  // namespace zapt
