#pragma once
#include <string>
#include <vector>

#include "engine/app/AppBackend.hpp"

namespace zapt {

// The headless backend: keeps every request, for tests and headless runs to read.
class AppRequestLog : public AppBackend {
 public:
  struct SharedText {
    std::string text;
    std::string title;
    friend bool operator==(const SharedText&, const SharedText&) = default;
  };

  void openURL(const std::string& url) override { urls_.push_back(url); }
  void quit() override { ++quits_; }
  void shareText(const std::string& text, const std::string& title) override {
    shares_.push_back({text, title});
  }
  // A desktop's window unless told otherwise, so the settings can be tried headless.
  bool canGoFullscreen() const override { return windowed_; }
  bool fullscreen() const override { return fullscreen_; }
  void setFullscreen(bool on) override { fullscreen_ = windowed_ && on; }
  void setWindowed(bool windowed) { windowed_ = windowed; }

  const std::vector<std::string>& openedURLs() const { return urls_; }
  int quitRequests() const { return quits_; }
  const std::vector<SharedText>& sharedTexts() const { return shares_; }

 private:
  std::vector<std::string> urls_;
  std::vector<SharedText> shares_;
  int quits_ = 0;
  bool windowed_ = true;
  bool fullscreen_ = false;
};

}  // namespace zapt
