#pragma once
// Encodes cairo frames into a VP8 WebM file with FFmpeg's libraries. One encoder thread and the
// bit-exact flags of the muxer and codec, so the same frames always give the same bytes.
#include <cairo.h>

#include <filesystem>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace assetgen::video {

class WebmEncoder {
 public:
  WebmEncoder(const std::filesystem::path& path, int width, int height, int fps);
  ~WebmEncoder();
  WebmEncoder(const WebmEncoder&) = delete;
  WebmEncoder& operator=(const WebmEncoder&) = delete;

  // `frame` is an ARGB32 or RGB24 image surface of the encoder's size.
  void add(cairo_surface_t* frame);
  // Drains the encoder and writes the file's index; nothing may be added after it.
  void finish();

 private:
  void drain(bool flushing);

  std::filesystem::path path_;
  int width_, height_;
  long frameCount_ = 0;
  bool finished_ = false;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVStream* stream_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
};

}  // namespace assetgen::video
