/*
 * Turns a synthesised buffer of doubles into 16-bit PCM. It fades both ends with a raised-cosine
 * ramp, then scales the buffer so the loudest sample lands at the requested dBFS.
 */
#include "SynthKit.h"

#include <algorithm>

namespace snd {

std::vector<int16_t> Finish(std::vector<double> buf, double peakDb, double fadeInMs, double fadeOutMs, int rate) {
  const size_t n = buf.size();
  // Fade lengths are clamped to the buffer. At 44100 Hz a 5 ms fade is 220 samples, since 220.5 is
  // truncated.
  const size_t in = std::min(n, static_cast<size_t>(fadeInMs * rate / 1000.0));
  const size_t out = std::min(n, static_cast<size_t>(fadeOutMs * rate / 1000.0));
  for (size_t i = 0; i < in; ++i) buf[i] *= 0.5 - 0.5 * std::cos(3.141592653589793 * i / in);
  for (size_t i = 0; i < out; ++i) buf[n - 1 - i] *= 0.5 - 0.5 * std::cos(3.141592653589793 * i / out);
  double peak = 0;
  for (double v : buf) peak = std::max(peak, std::fabs(v));
  // A silent buffer gets gain 0, so there is no division by zero. A peakDb of -6 puts the peak
  // near 16422.
  const double gain = peak > 0 ? std::pow(10.0, peakDb / 20.0) * 32767.0 / peak : 0.0;
  std::vector<int16_t> pcm(n);
  for (size_t i = 0; i < n; ++i)
    pcm[i] = static_cast<int16_t>(std::clamp(std::lround(buf[i] * gain), -32767L, 32767L));
  return pcm;
}

}  // namespace snd
