/*
 * Turns image surfaces into VP8 packets and muxes them into a WebM file. The constructor opens the
 * encoder and the file and writes the header; each add converts one frame from RGB to YUV, sends
 * it and drains whatever packets are ready; finish flushes the rest and writes the trailer. Frames
 * take their time from the order of the add calls. Destroying an encoder without finish releases
 * its resources but leaves the file without its trailer.
 */
#include "video/WebmEncoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>
#include <string>

namespace assetgen::video {

namespace {

void check(int result, const std::string& what) {
  if (result >= 0) return;
  char message[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, message, sizeof message);
  throw std::runtime_error(what + ": " + message);
}

// About 1.5 Mbit/s keeps a 960 x 540 clip of flat cartoon colours crisp and small.
constexpr int64_t BIT_RATE = 1'500'000;

}  // namespace

WebmEncoder::WebmEncoder(const std::filesystem::path& path, int width, int height, int fps)
    : path_(path), width_(width), height_(height) {
  av_log_set_level(AV_LOG_ERROR);  // libvpx announces its version on every open otherwise
  check(avformat_alloc_output_context2(&format_, nullptr, "webm", path.c_str()), "webm muxer");
  format_->flags |= AVFMT_FLAG_BITEXACT;
  const AVCodec* vp8 = avcodec_find_encoder_by_name("libvpx");
  if (!vp8) throw std::runtime_error("FFmpeg has no libvpx VP8 encoder");
  stream_ = avformat_new_stream(format_, nullptr);
  codec_ = avcodec_alloc_context3(vp8);
  if (!stream_ || !codec_) throw std::runtime_error("out of memory for " + path.string());
  codec_->width = width;
  codec_->height = height;
  // One tick per frame, so frame n carries the timestamp n.
  codec_->time_base = AVRational{1, fps};
  codec_->framerate = AVRational{fps, 1};
  codec_->pix_fmt = AV_PIX_FMT_YUV420P;
  codec_->bit_rate = BIT_RATE;
  codec_->gop_size = fps * 2;
  codec_->thread_count = 1;
  codec_->flags |= AV_CODEC_FLAG_BITEXACT;
  if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // Realtime with a negative cpu-used is a fixed speed; a positive one would let libvpx tune its
  // speed to the clock, and the output with it.
  av_opt_set(codec_->priv_data, "deadline", "realtime", 0);
  av_opt_set_int(codec_->priv_data, "cpu-used", -8, 0);
  av_opt_set_int(codec_->priv_data, "crf", 10, 0);
  check(avcodec_open2(codec_, vp8, nullptr), "opening the VP8 encoder");
  // The order counts: the parameters are complete only once the codec is open, and the muxer needs
  // them, and an open file, before it can write the header.
  check(avcodec_parameters_from_context(stream_->codecpar, codec_), "stream parameters");
  stream_->time_base = codec_->time_base;
  check(avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE), "opening " + path.string());
  check(avformat_write_header(format_, nullptr), "webm header");

  frame_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  if (!frame_ || !packet_) throw std::runtime_error("out of memory for " + path.string());
  frame_->format = codec_->pix_fmt;
  frame_->width = width;
  frame_->height = height;
  check(av_frame_get_buffer(frame_, 0), "frame buffer");
  // Cairo's pixels are 32-bit words in native byte order, which is what RGB32 means to FFmpeg; the
  // size stays the same and only the colour format changes.
  scaler_ = sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                           SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
  if (!scaler_) throw std::runtime_error("no colour converter for " + path.string());
}

WebmEncoder::~WebmEncoder() {
  sws_freeContext(scaler_);
  av_packet_free(&packet_);
  av_frame_free(&frame_);
  avcodec_free_context(&codec_);
  if (format_) {
    if (format_->pb) avio_closep(&format_->pb);
    avformat_free_context(format_);
  }
}

void WebmEncoder::add(cairo_surface_t* frame) {
  if (finished_) throw std::logic_error("frame added after the end of " + path_.string());
  if (cairo_image_surface_get_width(frame) != width_ || cairo_image_surface_get_height(frame) != height_) {
    throw std::invalid_argument("frame of the wrong size for " + path_.string());
  }
  cairo_surface_flush(frame);
  // The encoder may still hold a reference to the previous frame's buffer; in that case this call
  // supplies a fresh one, so that sws_scale doesn't overwrite pixels in use.
  check(av_frame_make_writable(frame_), "frame buffer");
  const uint8_t* source[] = {cairo_image_surface_get_data(frame)};
  const int stride[] = {cairo_image_surface_get_stride(frame)};
  sws_scale(scaler_, source, stride, 0, height_, frame_->data, frame_->linesize);
  frame_->pts = frameCount_++;
  check(avcodec_send_frame(codec_, frame_), "encoding a frame of " + path_.string());
  drain(false);
}

void WebmEncoder::drain(bool flushing) {
  while (true) {
    const int result = avcodec_receive_packet(codec_, packet_);
    // EAGAIN means the encoder wants more input. End of stream is expected only while flushing; at
    // another time it falls through to check and throws.
    if (result == AVERROR(EAGAIN) || (flushing && result == AVERROR_EOF)) return;
    check(result, "encoding " + path_.string());
    // Every packet is one frame long; saying so makes the file's duration frames / fps exactly.
    if (packet_->duration == 0) packet_->duration = 1;
    // The muxer may replace the stream's time base when it writes the header, so ticks are
    // converted: at 1/1000, frame 30 of a 30 fps clip becomes 1000.
    av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
    packet_->stream_index = stream_->index;
    check(av_interleaved_write_frame(format_, packet_), "writing " + path_.string());
  }
}

void WebmEncoder::finish() {
  if (finished_) return;
  finished_ = true;
  // A null frame starts the flush; the trailer has to wait until drain has written the last
  // packet.
  check(avcodec_send_frame(codec_, nullptr), "flushing " + path_.string());
  drain(true);
  check(av_write_trailer(format_), "finishing " + path_.string());
}

}  // namespace assetgen::video
