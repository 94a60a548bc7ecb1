#pragma once
#include <string>
#include <vector>

#include "engine/app/AppBackend.hpp"

namespace zapt {

// The headless backend: keeps every request, for tests and headless runs to read.
class AppRequestLog : public AppBackend {
 public:
  void openURL(const std::string& url) override { urls_.push_back(url); }
  void quit() override { ++quits_; }

  const std::vector<std::string>& openedURLs() const { return urls_; }
  int quitRequests() const { return quits_; }

 private:
  std::vector<std::string> urls_;
  int quits_ = 0;
};

}  // namespace zapt
