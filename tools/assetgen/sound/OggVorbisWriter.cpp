/*
 * Encodes a stereo track to an Ogg Vorbis file in one pass. The Encoder holds the codec and stream
 * states: samples go into the analysis state, come out as blocks, become packets and are gathered
 * into Ogg pages, which are written as they fill. The headers have to be written before the audio,
 * and an Encoder serves for one track, since writing the audio also ends the stream.
 */
#include "OggVorbisWriter.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

// The four libvorbis/libogg states, released in reverse order whatever happens.
class Encoder {
 public:
  explicit Encoder(const OggVorbisOptions& options) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, SampleBuffer::SAMPLE_RATE, options.quality) != 0) {
      // The destructor does not run when a constructor throws, so the one state set up so far is
      // released by hand.
      vorbis_info_clear(&info_);
      throw std::runtime_error("libvorbis refused the encoder settings");
    }
    vorbis_comment_init(&comment_);
    if (!options.title.empty()) vorbis_comment_add_tag(&comment_, "TITLE", options.title.c_str());
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    // The cast keeps the 32 bits of the serial; libogg merely takes it as a signed int.
    ogg_stream_init(&stream_, static_cast<int>(options.serial));
  }
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // The states own heap memory and point to each other, so a copy would release the same memory
  // twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void writeHeaders(std::ofstream& out) {
    ogg_packet header, commentHeader, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codebooks);
    // The order is fixed by the format: identification, comments, then the codebooks a decoder
    // needs for the audio.
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentHeader);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio starts on a fresh page, as the Vorbis format requires.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) writePage(out, page);
  }

  void writeAudio(std::ofstream& out, const StereoAudio& audio) {
    constexpr std::size_t CHUNK = 4096;
    for (std::size_t at = 0; at < audio.frames(); at += CHUNK) {
      const std::size_t n = std::min(CHUNK, audio.frames() - at);
      // The buffer is asked for anew for each chunk, since libvorbis may move it. 10000 frames go
      // in as 4096, 4096 and 1808.
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
      std::memcpy(buffer[0], audio.left.data() + at, n * sizeof(float));
      std::memcpy(buffer[1], audio.right.data() + at, n * sizeof(float));
      vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
      drain(out);
    }
    // Without this zero-length write the encoder would keep waiting for more input, and the last
    // blocks and the end mark would not come out.
    vorbis_analysis_wrote(&dsp_, 0);  // end of stream
    drain(out);
    // Draining writes pages as they fill up; this flush writes whatever is left in a part-filled
    // one.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) writePage(out, page);
  }

 private:
  void drain(std::ofstream& out) {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is taken here: the block goes through the bitrate manager, which hands the
      // packets out below.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) writePage(out, page);
      }
    }
  }

  static void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

void writeOggVorbis(const std::filesystem::path& file, const StereoAudio& audio,
                    const OggVorbisOptions& options) {
  // An existing file is emptied at this point, and the folder must already be there, as a stream
  // does not create it.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  Encoder encoder(options);
  encoder.writeHeaders(out);
  encoder.writeAudio(out, audio);
  if (!out) throw std::runtime_error("short write to " + file.string());
}

}  // namespace assetgen
