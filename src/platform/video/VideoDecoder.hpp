#pragma once
#include <cstdint>
#include <string>

namespace zapt {

// One video file decoded into RGBA frames, asked for by time. The decoders live in the video module
// (FFmpeg and all it pulls in), which the desktop runtime loads when the first clip opens; this is
// all either side knows of the other.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  // Seconds, as the container tells it.
  virtual double length() const = 0;

  // The RGBA pixels (width() * 4 bytes a row) of the frame on show at `seconds`, or null before
  // the first frame has decoded. Past the end it stays on the last frame.
  virtual const std::uint8_t* frameAt(double seconds) = 0;
  // The start time of the frame frameAt returned last.
  virtual double shownTime() const = 0;
};

// The one function the video module exports, under the name VIDEO_MODULE_OPEN: a decoder of `file`
// for the caller to delete, or null with the reason in `problem`.
using OpenVideoFunction = VideoDecoder* (*)(const char* file, std::string& problem);
inline constexpr const char* VIDEO_MODULE_OPEN = "zapt_open_video";

}  // namespace zapt
