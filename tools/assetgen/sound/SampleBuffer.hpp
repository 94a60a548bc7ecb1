#pragma once
// A mono clip of float samples at the generator's fixed rate; effects are built by mixing tones into one.
#include <cstddef>
#include <vector>

namespace assetgen {

class SampleBuffer {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  SampleBuffer() = default;
  explicit SampleBuffer(double seconds);

  // Adds `other` scaled by `gain`, starting `atSeconds` in; the buffer grows to hold it.
  void mix(const SampleBuffer& other, double atSeconds = 0.0, double gain = 1.0);
  // Feedback echo: each repeat `delaySeconds` later and `feedback` times quieter; grows to fit the tail.
  void echo(double delaySeconds, double feedback, int repeats);
  // Scales so the loudest sample sits at `peak`; a silent buffer is left alone.
  void normalize(double peak);

  double peak() const;
  double seconds() const { return static_cast<double>(samples_.size()) / SAMPLE_RATE; }
  std::size_t size() const { return samples_.size(); }
  float operator[](std::size_t i) const { return samples_[i]; }
  float& operator[](std::size_t i) { return samples_[i]; }
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::vector<float> samples_;
};

}  // namespace assetgen
