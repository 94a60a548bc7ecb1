#include "engine/services/AtomicFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

bool ReadAll(int fd, std::string& out) {
  char buffer[4096];
  for (;;) {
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

// Writes and flushes the temporary file; the caller removes it when this fails.
bool WriteTemporary(const std::filesystem::path& temporary, std::string_view contents) {
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (!file.valid()) {
    LogFailure("create", temporary);
    return false;
  }
  if (!WriteAll(file.get(), contents) || ::fsync(file.get()) != 0 || !file.closeNow()) {
    LogFailure("write", temporary);
    return false;
  }
  return true;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
  const std::filesystem::path temporary = TemporaryPathFor(path);
  if (!WriteTemporary(temporary, contents)) {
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
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) {
    if (errno != ENOENT) {
      LogFailure("open", path);
    }
    return std::nullopt;
  }
  std::string contents;
  if (!ReadAll(file.get(), contents)) {
    LogFailure("read", path);
    return std::nullopt;
  }
  return contents;
}

}  // namespace zapt
