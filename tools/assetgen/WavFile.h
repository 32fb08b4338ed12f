#pragma once
// Plain PCM WAV files for the game's effects.
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

// 16-bit mono PCM.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int formatTag = 0;
  std::vector<int16_t> samples;  // interleaved, 16-bit files only
};
// Reads a RIFF WAVE file; returns false with a reason on malformed input.
bool ParseWav(const std::vector<uint8_t>& bytes, WavData& out, std::string& error);

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace snd
