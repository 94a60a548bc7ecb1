#pragma once

#include <mutex>
#include <string_view>
#include <vector>

namespace zapt {

class LogCapture;

// The game's diagnostic log. Lines are quiet by default (a player never sees them); `--log` turns the
// console on, and tests read them through a LogCapture.
class Log {
 public:
  static void Write(std::string_view line);
  // Something the game could not do as asked (a scene that does not exist): always on standard
  // error, console or not.
  static void Error(std::string_view line);

  // With the console on, every line also goes to standard error.
  static void SetConsole(bool on);
  static bool console();

  // Back to the state of a fresh start: console off. Live captures keep recording.
  static void Reset();

 private:
  friend class LogCapture;

  static void write(std::string_view line, bool error);
  static void Attach(LogCapture* capture);
  static void Detach(LogCapture* capture);

  // The main loop is the writer; the lock only keeps a stray line from a decoder thread from
  // tearing the capture list, and costs nothing uncontended.
  inline static std::mutex mutex_;
  inline static bool console_ = false;
  inline static std::vector<LogCapture*> captures_;
};

}  // namespace zapt
