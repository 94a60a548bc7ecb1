#pragma once
#include <memory>
#include <optional>
#include <string>

#include "support/ChildProcess.hpp"

namespace zapt::testing {

// An X server of the test's own (Xvfb, no window manager), with DISPLAY pointing at it while it
// lives, so a quorl started from the test opens its window there.
class WindowDisplay {
 public:
  static bool installed() { return ChildProcess::onPath("Xvfb"); }

  WindowDisplay();
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;
  ~WindowDisplay();

  // False when the server did not come up; problem() says why.
  bool ready() const { return !name_.empty(); }
  const std::string& name() const { return name_; }
  const std::string& problem() const { return problem_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  std::string problem_;
  std::optional<std::string> previous_;
};

}  // namespace zapt::testing
