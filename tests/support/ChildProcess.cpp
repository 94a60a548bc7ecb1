/*
 * Starts a program with posix_spawnp, waits for it and reports its exit code. pid_ carries the
 * state: positive while there is a child to collect, -1 when the start failed or wait() has
 * finished.
 */
#include "support/ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

// POSIX leaves this declaration to the program; the child gets the test's own environment through
// it.
extern char** environ;

namespace zapt::testing {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& logFile, int keepFd) {
  std::vector<char*> args;
  // The pointers borrow argv's strings, which outlive the spawn call.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const char* log = logFile.empty() ? "/dev/null" : logFile.c_str();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in order, so standard error joins the log only because output was opened on it
  // first.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // A descriptor to keep is duplicated onto itself, which clears its close-on-exec flag.
  if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, keepFd);
  pid_t pid = -1;
  if (!argv.empty() && posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  // Collects the ended child so that it does not stay behind as a zombie; this blocks until it has
  // ended.
  wait();
}

int ChildProcess::wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  // A signal can interrupt the wait with EINTR, which says nothing about the child.
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Forgetting the id makes a second wait() return -1 and keeps the destructor from signalling an
  // id that may since belong to another process.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::run(const std::vector<std::string>& argv, const std::string& logFile) {
  ChildProcess child(argv, logFile);
  return child.wait();
}

bool ChildProcess::onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    // An empty PATH entry is passed over.
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace zapt::testing
