/*
 * Sends each line to standard error and to the attached captures under one mutex. The console flag
 * gates only standard error, and errors pass it; captures get the line either way.
 */
#include "engine/services/Log.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/services/LogCapture.hpp"

namespace zapt {

void Log::Write(std::string_view line) { write(line, false); }

void Log::Error(std::string_view line) { write(line, true); }

void Log::write(std::string_view line, bool error) {
  // Held through record() as well, and std::mutex is not recursive, so nothing called below may
  // log.
  std::lock_guard lock(mutex_);
  if (console_ || error) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  for (LogCapture* capture : captures_) {
    capture->record(line);
  }
}

void Log::SetConsole(bool on) {
  std::lock_guard lock(mutex_);
  console_ = on;
}

bool Log::console() {
  std::lock_guard lock(mutex_);
  return console_;
}

void Log::Reset() { SetConsole(false); }

void Log::Attach(LogCapture* capture) {
  std::lock_guard lock(mutex_);
  captures_.push_back(capture);
}

void Log::Detach(LogCapture* capture) {
  std::lock_guard lock(mutex_);
  std::erase(captures_, capture);
}

}  // namespace zapt
