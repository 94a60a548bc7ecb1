#pragma once
#include <filesystem>

struct SDL_Renderer;
struct SDL_Surface;

namespace zapt {

// A copy of a drawn frame, kept until it is saved as a PNG. Grab after drawing and before
// presenting: what a renderer holds after it presents is undefined.
class FrameCapture {
 public:
  FrameCapture() = default;
  FrameCapture(const FrameCapture&) = delete;
  FrameCapture& operator=(const FrameCapture&) = delete;
  ~FrameCapture();

  bool grab(SDL_Renderer* renderer);
  // Reading a frame back stalls the renderer, so only the frames that may be saved are read: the
  // last one of a run of known length, every one otherwise.
  void wantNext(bool wanted) { wanted_ = wanted; }
  bool wanted() const { return wanted_; }
  bool empty() const { return surface_ == nullptr; }
  // False (and a log line) when nothing was grabbed or the file cannot be written.
  bool save(const std::filesystem::path& png) const;
  // The RGBA value at a pixel of the grabbed frame, for checks; 0 outside it.
  unsigned pixel(int x, int y) const;
  int width() const;
  int height() const;

 private:
  SDL_Surface* surface_ = nullptr;
  bool wanted_ = true;
};

}  // namespace zapt
