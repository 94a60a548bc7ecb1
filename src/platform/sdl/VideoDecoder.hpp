#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace zapt {

// One video file decoded with FFmpeg into RGBA frames, asked for by time. Playing forward decodes
// frame after frame; going back, or far ahead, seeks first.
class VideoDecoder {
 public:
  // Null when the file cannot be opened or holds no decodable video; the reason is logged.
  static std::unique_ptr<VideoDecoder> open(const std::filesystem::path& file);
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;
  ~VideoDecoder();

  int width() const { return width_; }
  int height() const { return height_; }
  // Seconds, as the container tells it.
  double length() const { return length_; }

  // The RGBA pixels (width() * 4 bytes a row) of the frame on show at `seconds`, or null before
  // the first frame has decoded. Past the end it stays on the last frame.
  const std::uint8_t* frameAt(double seconds);
  // The start time of the frame frameAt returned last.
  double shownTime() const { return shownTime_; }

 private:
  VideoDecoder() = default;
  bool openFile(const std::filesystem::path& file);
  // Decodes the next frame into decoded_; false at the end of the stream.
  bool decodeNext();
  double timeOf(const AVFrame& frame) const;
  void seek(double seconds);
  void takeDecoded();
  void convertShown();

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* decoded_ = nullptr;
  AVFrame* shown_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int stream_ = -1;
  double timeBase_ = 0;
  double startTime_ = 0;
  int width_ = 0;
  int height_ = 0;
  double length_ = 0;
  std::vector<std::uint8_t> rgba_;
  double shownTime_ = -1;   // < 0: nothing shown
  bool pending_ = false;    // decoded_ holds a frame not yet shown
  bool converted_ = false;  // rgba_ holds shown_
  bool flushing_ = false;   // the file is read to its end; the decoder gives its last frames
  bool ended_ = false;
};

}  // namespace zapt
