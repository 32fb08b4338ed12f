#pragma once
// Building blocks for the game's effects: noise, oscillators, a filter and the final touches.
#include <cmath>
#include <cstdint>
#include <vector>

namespace snd {

constexpr double kTwoPi = 6.283185307179586;

// Fixed-seed white noise, the same on every run and machine.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next() {  // -1 .. 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<int32_t>(state_)) / 2147483648.0f;
  }
  float Unit() { return 0.5f * (Next() + 1.0f); }  // 0 .. 1

 private:
  uint32_t state_;
};

// State-variable filter (trapezoidal), stable under fast cutoff sweeps.
class Svf {
 public:
  struct Out { double low, band, high; };
  Out Tick(double x, double cutoffHz, double q, double rate) {
    double fc = std::fmin(cutoffHz, rate * 0.45);
    double g = std::tan(3.141592653589793 * fc / rate);
    double k = 1.0 / q;
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
  }

 private:
  double ic1_ = 0, ic2_ = 0;
};

// Phase accumulator; the phase is in cycles.
class Phasor {
 public:
  double Tick(double hz, double rate) {
    double p = phase_;
    phase_ += hz / rate;
    phase_ -= std::floor(phase_);
    return p;
  }

 private:
  double phase_ = 0;
};

inline double Sine(double cycles) { return std::sin(kTwoPi * cycles); }

// Band-limited sawtooth step correction.
inline double PolyBlep(double t, double dt) {
  if (t < dt) { t /= dt; return t + t - t * t - 1.0; }
  if (t > 1.0 - dt) { t = (t - 1.0) / dt; return t * t + t + t + 1.0; }
  return 0.0;
}
inline double Saw(double cycles, double dt) { return 2.0 * cycles - 1.0 - PolyBlep(cycles, dt); }

// Removes the DC offset that low-passed noise leaves behind.
class DcBlock {
 public:
  double Tick(double x) {
    double y = x - x1_ + 0.9985 * y1_;
    x1_ = x;
    y1_ = y;
    return y;
  }

 private:
  double x1_ = 0, y1_ = 0;
};

// Short raised-cosine fades at both ends, then scaled so the peak sits at peakDb (dBFS).
std::vector<int16_t> Finish(std::vector<double> buf, double peakDb, double fadeInMs, double fadeOutMs, int rate);

}  // namespace snd
