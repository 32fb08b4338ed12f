/*
 * Builds and reads RIFF WAVE byte images, and moves whole files between disk and memory. EncodeWav
 * lays out a fixed 44-byte header for 16-bit mono PCM, followed by little-endian samples. ParseWav
 * walks the chunk list: it takes the format from the fmt chunk and the samples from the first data
 * chunk after it. Both directions share the little-endian helpers.
 */
#include "WavFile.h"

#include <cstdio>
#include <cstring>

namespace snd {
namespace {

// Appends the low bytes of v, least significant first.
void PutLE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
// Reads from the highest byte down, so earlier bytes end up lower: bytes 34 12 give 0x1234. The
// caller keeps pos + bytes inside b.
uint32_t GetLE(const std::vector<uint8_t>& b, size_t pos, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[pos + i];
  return v;
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after its own field: the 36 header bytes from WAVE to the data
  // length, plus the samples.
  PutLE(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, static_cast<uint32_t>(rate), 4);
  // The byte rate and the block align are for one 16-bit channel: rate * 2, and 2.
  PutLE(out, static_cast<uint32_t>(rate) * 2, 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  PutTag(out, "data");
  PutLE(out, dataBytes, 4);
  // The cast keeps the two's-complement bits, so -1 is written as FF FF.
  for (int16_t s : samples) PutLE(out, static_cast<uint16_t>(s), 2);
  return out;
}

bool ParseWav(const std::vector<uint8_t>& b, WavData& out, std::string& error) {
  out = WavData{};
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
    error = "not a RIFF WAVE file";
    return false;
  }
  bool haveFmt = false;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    uint32_t len = GetLE(b, pos + 4, 4);
    size_t body = pos + 8;
    // A declared length that runs past the buffer is refused before any body byte is read.
    if (body + len > b.size()) { error = "chunk past the end"; return false; }
    if (!std::memcmp(b.data() + pos, "fmt ", 4)) {
      if (len < 16) { error = "short fmt chunk"; return false; }
      out.formatTag = static_cast<int>(GetLE(b, body, 2));
      out.channels = static_cast<int>(GetLE(b, body + 2, 2));
      out.sampleRate = static_cast<int>(GetLE(b, body + 4, 4));
      out.bitsPerSample = static_cast<int>(GetLE(b, body + 14, 2));
      haveFmt = true;
    } else if (!std::memcmp(b.data() + pos, "data", 4)) {
      if (!haveFmt) { error = "data before fmt"; return false; }
      // The channel count is not checked, so the samples of all channels stay interleaved.
      if (out.bitsPerSample != 16) { error = "only 16-bit samples are read"; return false; }
      out.samples.resize(len / 2);
      for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<int16_t>(GetLE(b, body + 2 * i, 2));
      return true;
    }
    // Chunks are padded to an even length, so a 7-byte chunk moves pos on by 8 + 7 + 1 = 16.
    pos = body + len + (len & 1);
  }
  error = "no data chunk";
  return false;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out.clear();
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return true;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even after a short write. Its failure also fails the call, because buffered data
  // may only reach the file there.
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

}  // namespace snd
