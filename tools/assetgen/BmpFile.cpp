/*
 * Writes and reads uncompressed 24-bit BMP files. EncodeBmp writes a 54-byte header (14-byte file
 * header plus 40-byte info header) in little-endian, then bottom-up B,G,R rows padded to 4 bytes;
 * ReadBmp checks the header and reads either row order back into top-down R,G,B.
 */
#include "BmpFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace pics {
namespace {

void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
uint32_t Get16(const std::vector<uint8_t>& v, size_t at) { return v[at] | (v[at + 1] << 8); }
uint32_t Get32(const std::vector<uint8_t>& v, size_t at) { return Get16(v, at) | (Get16(v, at + 2) << 16); }

}  // namespace

std::vector<uint8_t> EncodeBmp(const RgbImage& img) {
  // Rows round up to a multiple of 4 bytes: width 5 needs 15 bytes, stored in 16.
  const uint32_t stride = (uint32_t(img.width) * 3 + 3) & ~3u;
  const uint32_t dataSize = stride * uint32_t(img.height);
  std::vector<uint8_t> out;
  out.reserve(54 + dataSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + dataSize);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);  // BITMAPINFOHEADER
  Put32(out, uint32_t(img.width));
  Put32(out, uint32_t(img.height));  // positive: bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // BI_RGB
  Put32(out, dataSize);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // The last image row is written first for the bottom-up layout, with each pixel's channels
  // reversed to B,G,R.
  for (int y = img.height - 1; y >= 0; --y) {
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.At(x, y);
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    for (uint32_t pad = uint32_t(img.width) * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even if writing failed, and a failed close also counts as failure.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool WriteBmp(const std::string& path, const RgbImage& img) { return WriteFile(path, EncodeBmp(img)); }

bool ReadBmp(const std::string& path, RgbImage& img, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open");
  std::vector<uint8_t> v((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (v.size() < 54 || v[0] != 'B' || v[1] != 'M') return fail("not a BMP");
  // Fixed header offsets: pixel data at 10, info header size at 14, width and height at 18 and 22,
  // planes at 26, bits per pixel at 28, compression at 30.
  const uint32_t offset = Get32(v, 10), headerSize = Get32(v, 14);
  const int32_t w = int32_t(Get32(v, 18)), h = int32_t(Get32(v, 22));
  if (headerSize < 40) return fail("old header");
  if (Get16(v, 26) != 1 || Get16(v, 28) != 24) return fail("not 24-bit");
  if (Get32(v, 30) != 0) return fail("compressed");
  if (w <= 0 || h == 0) return fail("bad size");
  // A negative height marks top-down rows.
  const bool bottomUp = h > 0;
  const int height = bottomUp ? h : -h;
  const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
  // Every row must lie inside the bytes read before any pixel is copied.
  if (offset + stride * height > v.size()) return fail("truncated");
  img = RgbImage(w, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &v[offset + stride * size_t(bottomUp ? height - 1 - y : y)];
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = row[x * 3 + 2];
      p[1] = row[x * 3 + 1];
      p[2] = row[x * 3 + 0];
    }
  }
  return true;
}

}  // namespace pics
