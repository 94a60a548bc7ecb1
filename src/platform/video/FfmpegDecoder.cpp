/*
 * Decodes the video stream of one file and answers which picture is on show at a given time.
 * Packets go through decodeNext() into decoded_, takeDecoded() moves a frame that is due into
 * shown_, and convertShown() turns it into RGBA in rgba_. frameAt() drives these steps, and holds
 * a frame that came too early in decoded_, marked by pending_, until its time arrives. seek()
 * resets that state whenever the reading position jumps.
 */
#include "platform/video/FfmpegDecoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace zapt {

namespace {
// Further ahead than this, seeking beats decoding every frame in between.
constexpr double SEEK_AHEAD_SECONDS = 2.0;
// Frame times come from rounded timestamps; this much early still counts as on time.
constexpr double TIME_SLACK = 1e-4;

std::string errorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof(text));
  return text;
}
}  // namespace

std::unique_ptr<FfmpegDecoder> FfmpegDecoder::open(const std::string& file, std::string& problem) {
  // FFmpeg would print its own warnings on the console; the one line the caller logs says enough.
  av_log_set_level(AV_LOG_QUIET);
  std::unique_ptr<FfmpegDecoder> decoder(new FfmpegDecoder());
  problem = decoder->openFile(file);
  if (!problem.empty()) return nullptr;
  return decoder;
}

// Returns an empty string on success. It may stop at any step, as the destructor then frees
// whatever was made so far; FFmpeg's free functions accept the members that are still null.
std::string FfmpegDecoder::openFile(const std::string& file) {
  if (int code = avformat_open_input(&format_, file.c_str(), nullptr, nullptr); code < 0) {
    return errorText(code);
  }
  if (int code = avformat_find_stream_info(format_, nullptr); code < 0) return errorText(code);
  const AVCodec* codec = nullptr;
  stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream_ < 0 || !codec) return "no video stream";
  const AVStream* stream = format_->streams[stream_];
  codec_ = avcodec_alloc_context3(codec);
  if (!codec_ || avcodec_parameters_to_context(codec_, stream->codecpar) < 0) return "bad codec parameters";
  // Zero lets FFmpeg choose the number of threads itself.
  codec_->thread_count = 0;
  if (int code = avcodec_open2(codec_, codec, nullptr); code < 0) return errorText(code);
  if (codec_->width <= 0 || codec_->height <= 0) return "no picture size";
  width_ = codec_->width;
  height_ = codec_->height;
  timeBase_ = av_q2d(stream->time_base);
  startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(stream->start_time) * timeBase_;
  // The container counts its duration in AV_TIME_BASE units, the stream in its own time base,
  // hence the two conversions.
  if (format_->duration > 0) {
    length_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
  } else if (stream->duration > 0) {
    length_ = static_cast<double>(stream->duration) * timeBase_;
  }
  decoded_ = av_frame_alloc();
  shown_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  // The cast comes first so that the product is computed as size_t and not as int.
  rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  return decoded_ && shown_ && packet_ ? "" : "out of memory";
}

FfmpegDecoder::~FfmpegDecoder() {
  sws_freeContext(scaler_);
  av_packet_free(&packet_);
  av_frame_free(&shown_);
  av_frame_free(&decoded_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

// Times count from the stream's start. With a time base of 1/90000 and a start of 126000 (1.4 s),
// a stamp of 216000 gives 2.4 - 1.4 = 1.0 s. A frame without any stamp takes the time of the one
// shown before it, so it counts as due at once.
double FfmpegDecoder::timeOf(const AVFrame& frame) const {
  const int64_t stamp =
      frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
  if (stamp == AV_NOPTS_VALUE) return shownTime_ < 0 ? 0 : shownTime_;
  return static_cast<double>(stamp) * timeBase_ - startTime_;
}

// Asks the codec for a frame before feeding it, since one packet may yield no frame or several.
bool FfmpegDecoder::decodeNext() {
  while (!ended_) {
    const int received = avcodec_receive_frame(codec_, decoded_);
    if (received == 0) return true;
    // Anything but "send more" is the end: the last frame is out, or the stream is broken.
    if (received != AVERROR(EAGAIN) || flushing_) {
      ended_ = true;
      break;
    }
    if (av_read_frame(format_, packet_) < 0) {
      flushing_ = true;
      // A null packet tells the codec to hand out the frames it still holds. From then on
      // flushing_ makes a request for more input count as the end.
      avcodec_send_packet(codec_, nullptr);
      continue;
    }
    // Packets of other streams, such as sound, are dropped, but each one read must be released
    // either way.
    if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
  return false;
}

// Lands on a keyframe at or before the target where the file has one; frameAt() then decodes on
// from there. Flushing discards frames of the old position and lets a drained codec take packets
// again, and shownTime_ below zero makes the next frame show at once.
void FfmpegDecoder::seek(double seconds) {
  const auto target = static_cast<int64_t>((seconds + startTime_) / timeBase_);
  av_seek_frame(format_, stream_, target, AVSEEK_FLAG_BACKWARD);
  avcodec_flush_buffers(codec_);
  pending_ = false;
  flushing_ = false;
  ended_ = false;
  shownTime_ = -1;
}

void FfmpegDecoder::takeDecoded() {
  av_frame_unref(shown_);
  // Moves the picture without copying it and leaves decoded_ empty for the next frame. shown_ has
  // to be released first, as the move overwrites it.
  av_frame_move_ref(shown_, decoded_);
  shownTime_ = timeOf(*shown_);
  pending_ = false;
  converted_ = false;
}

void FfmpegDecoder::convertShown() {
  // The context is rebuilt only when the frame's size or format changes. The output keeps the size
  // found at opening, so it fits rgba_ even then.
  scaler_ =
      sws_getCachedContext(scaler_, shown_->width, shown_->height, static_cast<AVPixelFormat>(shown_->format),
                           width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (scaler_) {
    uint8_t* planes[1] = {rgba_.data()};
    const int strides[1] = {width_ * 4};
    sws_scale(scaler_, shown_->data, shown_->linesize, 0, shown_->height, planes, strides);
  }
  converted_ = true;
}

// With frames at 0, 0.04 and 0.08, asking for 0.05 takes the first two, leaves the third pending
// and returns the second. The pixels live in rgba_, so a later call may overwrite them.
const std::uint8_t* FfmpegDecoder::frameAt(double seconds) {
  if (shownTime_ >= 0 && (seconds + TIME_SLACK < shownTime_ || seconds > shownTime_ + SEEK_AHEAD_SECONDS)) {
    seek(seconds);
  }
  // pending_ is tested first so that a waiting frame is not overwritten by decoding another.
  while (pending_ || decodeNext()) {
    pending_ = true;
    // The first frame after a start or a seek shows at once, whatever its time.
    if (shownTime_ >= 0 && timeOf(*decoded_) > seconds + TIME_SLACK) break;
    takeDecoded();
  }
  if (shownTime_ < 0) return nullptr;
  // Converting only here spares the work for frames passed over on the way and for repeated calls
  // on the same frame.
  if (!converted_) convertShown();
  return rgba_.data();
}

}  // namespace zapt

// VIDEO_MODULE_OPEN: what the desktop runtime looks up once it has loaded this module.
extern "C" __attribute__((visibility("default"))) zapt::VideoDecoder* zapt_open_video(const char* file,
                                                                                      std::string& problem) {
  // Ownership passes to the caller as a plain pointer, null on failure with the reason in
  // `problem`. C linkage keeps the name unmangled, so it can be looked up as text.
  return zapt::FfmpegDecoder::open(file, problem).release();
}
