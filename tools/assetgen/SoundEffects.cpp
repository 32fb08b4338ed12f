#include "SoundEffects.h"

#include <algorithm>
#include <cmath>

#include "SynthKit.h"

namespace snd {
namespace {

constexpr double kRate = kEffectRate;

size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }
double Attack(double t, double seconds) { return t >= seconds ? 1.0 : t / seconds; }

struct BurstShape {
  double seconds;
  double cutoffFrom, cutoffTo, sweep;  // noise low-pass sweep (Hz, Hz, time constant)
  double decay;                        // noise body time constant
  double hold;                         // seconds of full body before the decay
  double thumpFrom, thumpTo, thumpDecay, thumpLevel;
  double rumbleLevel;                  // deep brown noise under large blasts
  double crackle;                      // debris pops per second at the start
  uint32_t seed;
};

// An explosion: a low thump under swept, decaying noise with a scatter of debris pops.
std::vector<double> Burst(const BurstShape& s) {
  std::vector<double> buf(Samples(s.seconds));
  Noise noise(s.seed), pops(s.seed * 7919u + 13u);
  Svf body, debris, rumbleFilter;
  Phasor thump;
  DcBlock dc;
  double brown = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    const double white = noise.Next();
    const double fc = s.cutoffTo + (s.cutoffFrom - s.cutoffTo) * std::exp(-t / s.sweep);
    const double env = Attack(t, 0.0015) * (t < s.hold ? 1.0 : std::exp(-(t - s.hold) / s.decay));
    double x = body.Tick(white, fc, 0.9, kRate).low * env;
    brown = 0.995 * brown + 0.06 * white;
    x += s.rumbleLevel * rumbleFilter.Tick(brown, 180, 0.7, kRate).low * std::exp(-t / (s.decay * 2.2)) *
         Attack(t, 0.01);
    const double f = s.thumpTo + (s.thumpFrom - s.thumpTo) * std::exp(-t / 0.06);
    x += s.thumpLevel * Sine(thump.Tick(f, kRate)) * std::exp(-t / s.thumpDecay);
    const double popChance = s.crackle / kRate * std::exp(-t / (s.decay * 0.8));
    const double pop = pops.Unit() < popChance ? pops.Next() * 3.0 : 0.0;
    x += debris.Tick(pop, 1800, 3.0, kRate).band;
    buf[i] = dc.Tick(x);
  }
  return buf;
}

std::vector<double> Beam() {
  // A light zap: a falling, softened square with a breath of noise. Short, so rapid fire stays clear.
  std::vector<double> buf(Samples(0.075));
  Phasor osc;
  Noise noise(101);
  Svf tone;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    const double f = 520 + 1500 * std::exp(-t / 0.018);
    const double sq = std::tanh(2.5 * Sine(osc.Tick(f, kRate)));
    const double x = sq + 0.15 * noise.Next() * std::exp(-t / 0.01);
    buf[i] = tone.Tick(x, 4200, 0.7, kRate).low * Attack(t, 0.001) * std::exp(-t / 0.028);
  }
  return buf;
}

std::vector<double> Slash() {
  // The blade's swish: band-passed noise sweeping up and back, with a faint metallic ring.
  std::vector<double> buf(Samples(0.26));
  Noise noise(202);
  Svf swish;
  Phasor r1, r2, r3;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    const double fc = t < 0.07 ? 700 * std::pow(6.0, t / 0.07) : 4200 * std::exp(-(t - 0.07) / 0.12) + 900;
    const double swell = t < 0.05 ? std::sin(1.5707963 * t / 0.05) : std::exp(-(t - 0.05) / 0.06);
    double x = swish.Tick(noise.Next(), fc, 1.6, kRate).band * swell * Attack(t, 0.002);
    const double ring = Sine(r1.Tick(3120, kRate)) + 0.6 * Sine(r2.Tick(4730, kRate)) + 0.4 * Sine(r3.Tick(6240, kRate));
    x += 0.05 * ring * Attack(t, 0.01) * std::exp(-t / 0.07);
    buf[i] = x;
  }
  return buf;
}

std::vector<double> Trance() {
  // Power surge: detuned saws climbing two octaves as the filter opens, a rising whoosh,
  // and a bright sparkle at the top.
  std::vector<double> buf(Samples(1.35));
  Phasor saw[4], spark;
  Noise noise(303);
  Svf filter, whoosh;
  const double detune[4] = {1.0, 1.006, 0.994, 1.5};
  const double sparkNotes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    const double rise = std::min(t / 0.95, 1.0);
    const double base = 110.0 * std::pow(4.0, rise * rise * (3 - 2 * rise));
    double x = 0;
    for (int v = 0; v < 4; ++v) {
      const double f = base * detune[v];
      x += (v == 3 ? 0.5 : 1.0) * Saw(saw[v].Tick(f, kRate), f / kRate);
    }
    x = filter.Tick(x * 0.3, 300 + 5200 * rise * rise, 1.4, kRate).low;
    x += 0.35 * whoosh.Tick(noise.Next(), 400 + 6000 * rise, 2.0, kRate).band * (0.3 + rise);
    if (t > 0.7) {
      const int note = std::min(3, static_cast<int>((t - 0.7) / 0.07));
      const double st = t - 0.7 - note * 0.07;
      x += 0.25 * Sine(spark.Tick(sparkNotes[note], kRate)) * std::exp(-st / 0.12) * Attack(st, 0.003);
    }
    const double env = Attack(t, 0.004) * (t < 1.05 ? 1.0 : std::exp(-(t - 1.05) / 0.09));
    buf[i] = x * env;
  }
  return buf;
}

std::vector<double> Bomb() {
  // The screen-clearing bomb: a heavy impact, then a long rushing wind that dies away.
  std::vector<double> buf = Burst({1.45, 5200, 200, 0.18, 0.32, 0.12, 95, 32, 0.55, 0.9, 0.9, 140, 404});
  Noise noise(405);
  Svf wind;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    const double fc = 2500 * std::exp(-t / 0.6) + 400;
    const double env = Attack(t, 0.05) * std::exp(-t / 0.45);
    buf[i] += 0.35 * wind.Tick(noise.Next(), fc, 1.2, kRate).band * env;
  }
  return buf;
}

// A plain blip: sine with a touch of its octave, a slight pitch drop and a quick decay.
std::vector<double> Blip(double hz, double seconds, double decay) {
  std::vector<double> buf(Samples(seconds));
  Phasor a, b;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    const double f = hz * (1.0 + 0.04 * std::exp(-t / 0.01));
    buf[i] = (Sine(a.Tick(f, kRate)) + 0.25 * Sine(b.Tick(2 * f, kRate))) * Attack(t, 0.001) * std::exp(-t / decay);
  }
  return buf;
}

// A bell-like note added into buf at a start time: a few partials, the upper ones dying first.
void Bell(std::vector<double>& buf, double start, double hz, double level, double decay,
          const std::vector<double>& ratios) {
  std::vector<Phasor> ph(ratios.size());
  for (size_t i = Samples(start); i < buf.size(); ++i) {
    const double t = i / kRate - start;
    double x = 0;
    for (size_t k = 0; k < ratios.size(); ++k)
      x += Sine(ph[k].Tick(hz * ratios[k], kRate)) * std::exp(-t * (1.0 + k) / decay) / (1.0 + k);
    buf[i] += level * x * Attack(t, 0.0015);
  }
}

std::vector<double> TitleTick() {
  std::vector<double> buf(Samples(0.10), 0.0);
  Bell(buf, 0, 1568, 1.0, 0.03, {1.0, 1.5, 3.0});
  return buf;
}

std::vector<double> Enter() {
  // Bright confirm: two rising bell notes a fifth apart.
  std::vector<double> buf(Samples(0.5), 0.0);
  Bell(buf, 0.0, 1318.5, 0.8, 0.14, {1.0, 2.0, 3.0});
  Bell(buf, 0.07, 1975.5, 1.0, 0.16, {1.0, 2.0, 3.0});
  return buf;
}

std::vector<double> MenuConfirm() {
  // Title menu choice: a quick rising triad, rounder than the enter chime.
  std::vector<double> buf(Samples(0.5), 0.0);
  Bell(buf, 0.0, 1046.5, 0.8, 0.12, {1.0, 2.0});
  Bell(buf, 0.05, 1568.0, 0.8, 0.12, {1.0, 2.0});
  Bell(buf, 0.10, 2093.0, 1.0, 0.16, {1.0, 2.0});
  return buf;
}

std::vector<double> Cancel() {
  // Soft falling pair of notes.
  std::vector<double> buf(Samples(0.3), 0.0);
  Svf soft;
  Phasor osc;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = i / kRate;
    const bool second = t >= 0.085;
    const double st = second ? t - 0.085 : t;
    const double f = second ? 587.3 : 880.0;
    const double sq = std::tanh(1.8 * Sine(osc.Tick(f, kRate)));
    const double env = Attack(st, 0.002) * std::exp(-st / (second ? 0.07 : 0.05));
    buf[i] = soft.Tick(sq * env, 2500, 0.7, kRate).low;
  }
  return buf;
}

std::vector<double> ResultDing() {
  std::vector<double> buf(Samples(0.45), 0.0);
  Bell(buf, 0.0, 1568.0, 1.0, 0.2, {1.0, 2.76, 5.4});
  Bell(buf, 0.0, 2093.0, 0.35, 0.15, {1.0});
  return buf;
}

std::vector<double> ScoreTick() {
  // A tiny coin tick for the tally count.
  std::vector<double> buf(Samples(0.04), 0.0);
  Bell(buf, 0.0, 2637.0, 1.0, 0.012, {1.0, 2.0});
  return buf;
}

std::vector<double> Alarm() {
  // Boss warning siren. The loop holds a whole number of cycles of every part: the pitch swings
  // about a centre whose cycle count over the loop is whole, the swing itself integrates to zero,
  // and the pulse repeats twice per loop, so the last sample leads straight into the first.
  const double loop = 0.8;
  const size_t n = Samples(loop);
  const double centre = 700.0, swing = 180.0;  // 700 Hz * 0.8 s = 560 whole cycles
  std::vector<double> buf(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = i / kRate;
    const double cycles = centre * t + swing * loop / kTwoPi * (1.0 - std::cos(kTwoPi * t / loop));
    double x = 0;
    const double harmonics[4][2] = {{1, 1.0}, {2, 0.3}, {3, 0.35}, {5, 0.12}};
    for (const auto& h : harmonics) x += h[1] * std::sin(kTwoPi * h[0] * cycles);
    const double pulse = 0.8 + 0.2 * std::cos(2.0 * kTwoPi * t / loop);
    buf[i] = x * pulse;
  }
  return buf;
}

}  // namespace

std::vector<Effect> MakeEffects() {
  const int r = kEffectRate;
  std::vector<Effect> fx;
  auto add = [&](const char* id, std::vector<double> buf, double peakDb, double fadeOutMs, bool loops = false) {
    fx.push_back({id, Finish(std::move(buf), peakDb, loops ? 0.0 : 1.0, loops ? 0.0 : fadeOutMs, r), loops});
  };
  add("BurstS", Burst({0.55, 7000, 500, 0.07, 0.1, 0.0, 140, 55, 0.06, 0.7, 0.0, 90, 11}), -3.0, 20);
  add("BurstM", Burst({0.8, 5000, 300, 0.1, 0.16, 0.03, 110, 45, 0.1, 0.8, 0.4, 110, 22}), -3.0, 30);
  add("BurstL", Burst({1.4, 3500, 140, 0.16, 0.3, 0.08, 80, 30, 0.25, 1.0, 1.0, 130, 33}), -3.0, 50);
  add("Beam", Beam(), -10.0, 5);
  add("Slash", Slash(), -6.0, 10);
  add("Trance", Trance(), -4.0, 20);
  add("LRKirikae", Blip(1320, 0.07, 0.018), -12.0, 5);
  add("UDKirikae", Blip(880, 0.07, 0.018), -12.0, 5);
  add("Bom", Bomb(), -3.0, 50);
  add("T_Kirikae", TitleTick(), -12.0, 5);
  add("T_Enter", Enter(), -7.0, 20);
  add("Alerm", Alarm(), -9.0, 0, true);
  add("Canncel", Cancel(), -10.0, 10);
  add("ResultChange", ResultDing(), -9.0, 20);
  add("ScorePlus", ScoreTick(), -14.0, 4);
  add("Menu", MenuConfirm(), -7.0, 20);
  return fx;
}

}  // namespace snd
