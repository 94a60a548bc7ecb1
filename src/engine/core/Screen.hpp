#pragma once

namespace zapt {

// The size of the game's window (or the headless frame) in pixels, set by the backend.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void setSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  inline static int width_ = 1280;
  inline static int height_ = 720;
};

}  // namespace zapt
