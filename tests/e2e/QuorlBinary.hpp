#pragma once
#include <string>

namespace zapt::testing {

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// Runs a shell command line.
RunResult runCommand(const std::string& command);
// Runs the quorl binary with the given arguments (a shell-quoted string).
RunResult runQuorl(const std::string& arguments);

}  // namespace zapt::testing
