#include "e2e/QuorlBinary.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace zapt::testing {

RunResult runQuorl(const std::string& arguments) {
  RunResult result;
  const std::string command = std::string("'") + ZAPT_QUORL_BINARY + "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace zapt::testing
