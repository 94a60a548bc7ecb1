#include "engine/services/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/services/Log.hpp"

namespace zapt {

namespace {

// Closes the descriptor on every way out, so the failure paths stay short.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { closeNow(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  bool closeNow() {
    if (fd_ < 0) {
      return true;
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return closed;
  }

 private:
  int fd_;
};

std::string LastError() { return std::error_code(errno, std::generic_category()).message(); }

void LogFailure(std::string_view action, const std::filesystem::path& path) {
  Log::Write("could not " + std::string(action) + " " + path.string() + ": " + LastError());
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads to the end, or to one byte past `limit` (which the caller then refuses).
bool ReadAll(int fd, std::string& out, std::size_t limit) {
  char buffer[4096];
  while (out.size() <= limit) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return false;
    }
    if (got == 0) {
      return true;
    }
    out.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// Makes the rename itself survive a power cut. Some file systems refuse to sync a folder; the
// file's own contents are already safe by then, so that is not a failure.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) {
    ::fsync(dir.get());
  }
}

constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr std::string_view UNIQUE_TAIL = "-XXXXXX";

// Creates a temporary file of a new, unique name beside `path`: created exclusively, so nothing
// already there (a planted link, a file of someone else's) is ever opened or written through.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  std::string name = path.string();
  name += TEMPORARY_SUFFIX;
  name += UNIQUE_TAIL;
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  temporary = name;
  return fd;
}

// Writes and flushes the temporary file; the caller removes it when this fails.
bool WriteTemporary(const FileDescriptor& file, const std::filesystem::path& temporary,
                    std::string_view contents) {
  if (!WriteAll(file.get(), contents) || ::fsync(file.get()) != 0) {
    LogFailure("write", temporary);
    return false;
  }
  return true;
}

// A leftover of a write cut short is "<name>.tmp" (older builds) or "<name>.tmp-XXXXXX": a regular
// file with no other name. Links, and anything else of that name, are left alone.
bool IsStaleTemporary(const std::filesystem::path& entry, const std::string& prefix) {
  const std::string name = entry.filename().string();
  const bool ours =
      name == prefix || (name.size() == prefix.size() + UNIQUE_TAIL.size() && name.starts_with(prefix + "-"));
  struct stat info {};
  return ours && ::lstat(entry.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + std::string(TEMPORARY_SUFFIX);
  std::error_code error;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  for (auto it = std::filesystem::directory_iterator(folder, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (IsStaleTemporary(it->path(), prefix)) ::unlink(it->path().c_str());
  }
}

// Reads a regular file of at most `limit` bytes; opening never follows a link and never waits on a
// pipe.
std::optional<std::string> ReadRegular(const std::filesystem::path& path, std::size_t limit) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!file.valid()) {
    if (errno != ENOENT) LogFailure("open", path);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    Log::Write("could not read " + path.string() + ": not a regular file");
    return std::nullopt;
  }
  std::string contents;
  if (!ReadAll(file.get(), contents, limit)) {
    LogFailure("read", path);
    return std::nullopt;
  }
  if (contents.size() > limit) {
    Log::Write("could not read " + path.string() + ": larger than " + std::to_string(limit) + " bytes");
    return std::nullopt;
  }
  return contents;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
  RemoveStaleTemporaries(path);
  std::filesystem::path temporary;
  FileDescriptor file(CreateTemporary(path, temporary));
  if (!file.valid()) {
    LogFailure("create a temporary file for", path);
    return false;
  }
  if (!WriteTemporary(file, temporary, contents) || !file.closeNow()) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    LogFailure("replace", path);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
  return ReadRegular(path, LARGEST_FILE);
}

}  // namespace zapt
