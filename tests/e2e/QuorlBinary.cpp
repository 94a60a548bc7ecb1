/*
 * Runs a command line through the shell and collects its exit code and merged output.
 */
#include "e2e/QuorlBinary.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace zapt::testing {

RunResult runCommand(const std::string& command) {
  RunResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // Only a normal exit carries a code; a shell ended by a signal, or a failed pclose, gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

RunResult runQuorl(const std::string& arguments) {
  return runCommand(std::string("'") + ZAPT_QUORL_BINARY + "' " + arguments);
}

}  // namespace zapt::testing
