/*
 * Builds an uncompressed DDS texture in memory: a 128-byte preamble of magic and header written as
 * little-endian 32-bit words, then one four-byte texel per pixel, row by row from the top.
 * WriteDds passes the encoded bytes to WriteFile and returns its result.
 */
#include "DdsFile.h"

namespace pics {
namespace {

// Appends x least significant byte first, so 124 becomes 7C 00 00 00.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeDds(const RgbImage& img) {
  const uint32_t kCaps = 0x1, kHeight = 0x2, kWidth = 0x4, kPitch = 0x8, kPixelFormat = 0x1000;
  std::vector<uint8_t> out;
  out.reserve(128 + size_t(img.width) * img.height * 4);
  out.insert(out.end(), {'D', 'D', 'S', ' '});
  Put32(out, 124);
  Put32(out, kCaps | kHeight | kWidth | kPixelFormat | kPitch);
  Put32(out, uint32_t(img.height));
  Put32(out, uint32_t(img.width));
  Put32(out, uint32_t(img.width) * 4);  // pitch
  Put32(out, 0);                        // depth
  Put32(out, 0);                        // mip levels
  for (int i = 0; i < 11; ++i) Put32(out, 0);
  // pixel format
  Put32(out, 32);
  Put32(out, 0x41);  // RGB with alpha
  Put32(out, 0);
  Put32(out, 32);
  Put32(out, 0x00FF0000);
  Put32(out, 0x0000FF00);
  Put32(out, 0x000000FF);
  Put32(out, 0xFF000000);
  Put32(out, 0x1000);  // texture
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.At(x, y);
      // The source's three bytes go out in reverse order with a fixed 0xFF, so each texel read as
      // a little-endian word puts p[0] under the 0x00FF0000 mask and alpha under 0xFF000000.
      out.insert(out.end(), {p[2], p[1], p[0], 0xFF});
    }
  return out;
}

bool WriteDds(const std::string& path, const RgbImage& img) { return WriteFile(path, EncodeDds(img)); }

}  // namespace pics
