// The effect files: format, level, length, clean edges, and the alarm's seamless loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "WavFile.h"

namespace {

struct Wav {
  snd::WavData data;
  // Sample count over rate gives the length only for one channel, which FormatLengthAndLevel
  // checks.
  double Seconds() const { return static_cast<double>(data.samples.size()) / data.sampleRate; }
  int Peak() const {
    int p = 0;
    // The sample is widened to int before abs, so -32768 gives 32768.
    for (int16_t s : data.samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
  }
};

// EXPECT rather than ASSERT, so a missing or bad file is reported and an empty Wav comes back, and
// the caller's later checks fail as well.
Wav Load(const std::string& id) {
  Wav w;
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(snd::ReadFileBytes(std::string(VORTELLA_GAME_DIR) + "/Sound/" + id + ".wav", bytes)) << id;
  std::string error;
  EXPECT_TRUE(snd::ParseWav(bytes, w.data, error)) << id << ": " << error;
  return w;
}

struct EffectCase {
  const char* id;
  double minSeconds, maxSeconds;
  double peakDb;  // expected peak within 1 dB
};

const EffectCase kEffects[] = {
    {"BurstS", 0.4, 0.7, -3},     {"BurstM", 0.6, 0.9, -3},      {"BurstL", 1.0, 1.5, -3},
    {"Beam", 0.03, 0.08, -10},    {"Slash", 0.15, 0.3, -6},      {"Trance", 1.0, 1.5, -4},
    {"LRKirikae", 0.03, 0.12, -12}, {"UDKirikae", 0.03, 0.12, -12}, {"Bom", 1.2, 1.5, -3},
    {"T_Kirikae", 0.03, 0.15, -12}, {"T_Enter", 0.3, 0.6, -7},     {"Alerm", 0.5, 1.0, -9},
    {"Canncel", 0.2, 0.4, -10},   {"ResultChange", 0.3, 0.5, -9}, {"ScorePlus", 0.01, 0.05, -14},
    {"Menu", 0.3, 0.6, -7},
};

TEST(SoundEffects, FormatLengthAndLevel) {
  for (const EffectCase& c : kEffects) {
    SCOPED_TRACE(c.id);
    Wav w = Load(c.id);
    EXPECT_EQ(w.data.formatTag, 1);
    EXPECT_EQ(w.data.channels, 1);
    EXPECT_EQ(w.data.sampleRate, 44100);
    EXPECT_EQ(w.data.bitsPerSample, 16);
    EXPECT_GE(w.Seconds(), c.minSeconds);
    EXPECT_LE(w.Seconds(), c.maxSeconds);
    // Level against full scale: a peak of 23197 gives about -3 dB; a silent file gives minus
    // infinity and fails both checks below.
    const double peakDb = 20 * std::log10(w.Peak() / 32768.0);
    // At least 1 dB of headroom under full scale, whatever the expected level.
    EXPECT_LE(peakDb, -1.0);
    EXPECT_NEAR(peakDb, c.peakDb, 1.0);
  }
}

// Effects fire on the exact frame: sound from the first milliseconds, and no click at either end.
TEST(SoundEffects, StartAtOnceAndEndWithoutAClick) {
  for (const EffectCase& c : kEffects) {
    // The looping alarm gets its own test below.
    if (std::string(c.id) == "Alerm") continue;
    SCOPED_TRACE(c.id);
    Wav w = Load(c.id);
    const auto& s = w.data.samples;
    // 441 samples are 10 ms at 44100 Hz.
    ASSERT_GT(s.size(), 441u);
    int early = 0;
    for (size_t i = 0; i < 441; ++i) early = std::max(early, std::abs(static_cast<int>(s[i])));
    EXPECT_GT(early, w.Peak() / 10) << "silent for the first 10 ms";
    // 64 of 32767 counts as silence at the edges.
    EXPECT_LE(std::abs(s.front()), 64);
    EXPECT_LE(std::abs(s.back()), 64);
  }
}

TEST(SoundEffects, AlarmLoopJoinsWithoutAStep) {
  Wav w = Load("Alerm");
  const auto& s = w.data.samples;
  ASSERT_GT(s.size(), 3u);
  const size_t n = s.size();
  // Wraps any index, negative too, into 0..n-1, so at(-1) is the last sample.
  auto at = [&](long i) { return static_cast<double>(s[(i % static_cast<long>(n) + n) % n]); };
  // The largest first and second differences inside the loop bound those across the join.
  double maxStep = 0, maxBend = 0;
  // Only differences wholly inside the file, none across the join.
  for (long i = 1; i + 1 < static_cast<long>(n); ++i) {
    maxStep = std::max(maxStep, std::fabs(at(i + 1) - at(i)));
    maxBend = std::max(maxBend, std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)));
  }
  const long last = static_cast<long>(n) - 1;
  // The step from last sample to first, then the two bends that straddle the join, each with 5%
  // slack over the inner maximum.
  EXPECT_LE(std::fabs(at(0) - at(last)), maxStep * 1.05);
  EXPECT_LE(std::fabs(at(0) - 2 * at(last) + at(last - 1)), maxBend * 1.05);
  EXPECT_LE(std::fabs(at(1) - 2 * at(0) + at(last)), maxBend * 1.05);
  EXPECT_LE(std::abs(s.front()), 64) << "starts at a zero crossing";
}

TEST(SoundEffects, WavReaderRejectsWhatItCannotPlay) {
  // A valid file with four samples; each copy below breaks one thing: byte 8 the form type, the
  // last three bytes cut off, byte 34 the bits per sample.
  const std::vector<uint8_t> good = snd::EncodeWav({0, 1000, -1000, 0}, 44100);
  snd::WavData d;
  std::string error;
  ASSERT_TRUE(snd::ParseWav(good, d, error)) << error;
  EXPECT_EQ(d.samples, (std::vector<int16_t>{0, 1000, -1000, 0}));
  std::vector<uint8_t> notWave = good;
  notWave[8] = 'X';
  std::vector<uint8_t> cut(good.begin(), good.end() - 3);
  std::vector<uint8_t> eightBit = good;
  eightBit[34] = 8;
  // Empty input must fail as well.
  for (const auto& bad : {notWave, cut, eightBit, std::vector<uint8_t>{}}) EXPECT_FALSE(snd::ParseWav(bad, d, error));
}

}  // namespace
