/*
 * Starts Xvfb with the write end of a pipe, learns from the read end which display it took, and
 * sets DISPLAY to that until the destructor puts the old value back.
 */
#include "e2e/WindowDisplay.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>

namespace zapt::testing {

namespace {
constexpr int START_TIMEOUT_MS = 10000;

// Xvfb writes its display number and a newline to the descriptor once it takes connections.
std::string readDisplayNumber(int fd) {
  // The timeout applies to each byte, not to the whole number.
  std::string number;
  pollfd wait{fd, POLLIN, 0};
  char c = 0;
  while (::poll(&wait, 1, START_TIMEOUT_MS) > 0 && ::read(fd, &c, 1) == 1 && c != '\n') number += c;
  // c holds the last byte read, so a timeout or end of file before the newline gives an empty
  // string, even after some digits.
  return c == '\n' ? number : std::string();
}
}  // namespace

WindowDisplay::WindowDisplay() {
  if (const char* display = std::getenv("DISPLAY")) previous_ = display;
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    problem_ = "no pipe";
    return;
  }
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1280x720x24",
                               "-nolisten", "tcp"},
      "", pipe[1]);
  ::close(pipe[1]);
  const std::string number = server_->running() ? readDisplayNumber(pipe[0]) : std::string();
  ::close(pipe[0]);
  if (number.empty()) {
    problem_ = "Xvfb did not start";
    return;
  }
  name_ = ":" + number;
  ::setenv("DISPLAY", name_.c_str(), 1);
}

WindowDisplay::~WindowDisplay() {
  server_.reset();
  // An unset DISPLAY is unset again, not left empty.
  if (previous_) {
    ::setenv("DISPLAY", previous_->c_str(), 1);
  } else {
    ::unsetenv("DISPLAY");
  }
}

}  // namespace zapt::testing
