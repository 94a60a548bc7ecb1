#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/VideoDecoder.hpp"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace zapt {

// A video file decoded with FFmpeg. Playing forward decodes frame after frame; going back, or far
// ahead, seeks first.
class FfmpegDecoder : public VideoDecoder {
 public:
  // Null when the file cannot be opened or holds no decodable video, with the reason in `problem`.
  static std::unique_ptr<FfmpegDecoder> open(const std::string& file, std::string& problem);
  FfmpegDecoder(const FfmpegDecoder&) = delete;
  FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;
  ~FfmpegDecoder() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  double length() const override { return length_; }
  const std::uint8_t* frameAt(double seconds) override;
  double shownTime() const override { return shownTime_; }

 private:
  FfmpegDecoder() = default;
  // Empty when the file is open, else what failed.
  std::string openFile(const std::string& file);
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
