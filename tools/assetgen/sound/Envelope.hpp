#pragma once
// Amplitude over time: a linear attack to full level, an optional hold, a curved decay to the sustain
// level, the sustain, and a curved release that lands exactly on zero, so no clip ends on a click.

namespace assetgen {

struct Envelope {
  double attack = 0.002;
  double hold = 0.0;
  double decay = 0.1;
  double sustain = 0.0;      // level held after the decay, 0..1
  double sustainTime = 0.0;  // seconds spent at the sustain level
  double release = 0.0;
  double curve = 2.0;  // 1 is linear; higher falls faster at first, like a struck sound

  double length() const { return attack + hold + decay + sustainTime + release; }
  double level(double t) const;
};

}  // namespace assetgen
