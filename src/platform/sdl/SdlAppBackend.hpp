#pragma once
#include "engine/app/AppBackend.hpp"

namespace zapt {

class SdlWindow;

// Application services on SDL: the system's browser for addresses; a quit hides the window at once,
// while the engine finishes its frame and the runner closes it.
class SdlAppBackend : public AppBackend {
 public:
  explicit SdlAppBackend(SdlWindow& window) : window_(window) {}

  void openURL(const std::string& url) override;
  void quit() override;

 private:
  SdlWindow& window_;
};

}  // namespace zapt
