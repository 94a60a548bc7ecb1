/*
 * Base fixture that gives a test an SDL renderer whose output stays in memory, with fill() to
 * paint solid rectangles. SetUp starts SDL before opening the target, and a failure there returns
 * from this SetUp alone, so a fixture extending it checks HasFatalFailure() before going on.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/OffscreenTarget.hpp"
#include "platform/sdl/SdlSystem.hpp"

namespace zapt::testing {

// SDL with no video, and a small software renderer drawing into memory.
class OffscreenTest : public ::testing::Test {
 protected:
  static constexpr int WIDTH = 160;
  static constexpr int HEIGHT = 120;

  void SetUp() override {
    std::string problem;
    system_ = SdlSystem::start(SdlSystem::Video::None, problem);
    ASSERT_TRUE(system_) << problem;
    target_ = OffscreenTarget::open(WIDTH, HEIGHT);
    ASSERT_TRUE(target_) << SDL_GetError();
  }
  void TearDown() override {
    // The renderer belongs to SDL, so it goes before SDL shuts down.
    target_.reset();
    system_.reset();
  }

  SDL_Renderer* renderer() const { return target_->renderer(); }
  void fill(SDL_Rect rect, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer(), &rect);
  }

 private:
  std::unique_ptr<SdlSystem> system_;
  std::unique_ptr<OffscreenTarget> target_;
};

}  // namespace zapt::testing
