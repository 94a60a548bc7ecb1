#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace zapt::testing {

// A program started from a test, never through a shell: the arguments reach it as they are.
class ChildProcess {
 public:
  // Starts `argv[0]` (looked up on PATH) with standard output and error going to `logFile`
  // (empty: /dev/null); `keepFd` stays open in the child (-1: none). Check running().
  explicit ChildProcess(const std::vector<std::string>& argv, const std::string& logFile = {},
                        int keepFd = -1);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Ends the program if it still runs.
  ~ChildProcess();

  bool running() const { return pid_ > 0; }
  // Waits for the end; the exit code, or -1 when it did not start or was killed.
  int wait();

  // Runs to the end; the exit code (-1 as above).
  static int run(const std::vector<std::string>& argv, const std::string& logFile = {});
  static bool onPath(const std::string& program);

 private:
  pid_t pid_ = -1;
};

}  // namespace zapt::testing
