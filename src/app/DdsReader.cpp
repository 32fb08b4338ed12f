/*
 * Decodes uncompressed 24- or 32-bit RGB DDS files into a packed ARGB array, one uint32 per pixel,
 * row by row. The header is checked field by field, and any failure returns false with a reason in
 * error while leaving image untouched. The size and pixels are written only once the whole pixel
 * block is known to fit. Channel rescales each masked channel to 8 bits, and a missing alpha mask
 * gives fully opaque pixels.
 */
#include "app/DdsReader.h"

#include <bit>

namespace {

// Reads little-endian. The top byte is widened to unsigned before its shift, so the shift never
// reaches the sign bit of an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// Picks a channel out of a pixel by its mask and widens it to 8 bits.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  // An empty mask gives 0. Masks of 8 bits or more keep their top 8 bits, while narrower masks are
  // scaled with rounding: with the 5-bit mask 0x1F, the value 31 gives (31*255+15)/31 = 255, and
  // 16 gives (4080+15)/31 = 132.
  if (!mask) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  uint32_t v = (pixel & mask) >> shift;
  if (bits >= 8) return v >> (bits - 8);
  return (v * 255u + ((1u << bits) - 1) / 2) / ((1u << bits) - 1);
}

constexpr uint32_t kDdpfAlphaPixels = 0x1;
constexpr uint32_t kDdpfFourCC = 0x4;
constexpr uint32_t kDdpfRgb = 0x40;
constexpr int32_t kMaxSide = 16384;

}  // namespace

bool ReadDds(const uint8_t* data, size_t size, DdsImage& image, std::string& error) {
  if (!data || size < 128) return error = "too short for a DDS header", false;
  if (data[0] != 'D' || data[1] != 'D' || data[2] != 'S' || data[3] != ' ') return error = "no DDS signature", false;
  const uint8_t* h = data + 4;
  if (U32(h) != 124) return error = "bad header size", false;
  const uint32_t height = U32(h + 8), width = U32(h + 12);
  // Capping each side at kMaxSide bounds pitch*height to at most 16384*4*16384 bytes.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return error = "bad picture size", false;
  const uint8_t* pf = h + 72;
  if (U32(pf) != 32) return error = "bad pixel format size", false;
  const uint32_t flags = U32(pf + 4);
  if (flags & kDdpfFourCC) return error = "compressed DDS pictures are not supported", false;
  if (!(flags & kDdpfRgb)) return error = "not an RGB picture", false;
  const uint32_t bits = U32(pf + 12);
  if (bits != 24 && bits != 32) return error = "only 24- and 32-bit pictures are supported", false;
  const uint32_t rMask = U32(pf + 16), gMask = U32(pf + 20), bMask = U32(pf + 24);
  const uint32_t aMask = (flags & kDdpfAlphaPixels) ? U32(pf + 28) : 0;
  const uint32_t bytesPerPixel = bits / 8;
  // Rows have no padding, so a 3-pixel 24-bit row is 9 bytes. The file must hold 128 header bytes
  // plus pitch*height bytes.
  const size_t pitch = static_cast<size_t>(width) * bytesPerPixel;  // rows are packed
  const size_t needed = 128 + pitch * height;
  if (size < needed) return error = "pixel data cut short", false;

  image.width = static_cast<int32_t>(width);
  image.height = static_cast<int32_t>(height);
  image.argb.assign(static_cast<size_t>(width) * height, 0);
  const uint8_t* px = data + 128;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = px + y * pitch + x * bytesPerPixel;
      // A 24-bit pixel reads only three bytes, so decoding the last pixel never reads past the
      // pixel block.
      const uint32_t v = bytesPerPixel == 4 ? U32(p) : (p[0] | (p[1] << 8) | (p[2] << 16));
      const uint32_t a = aMask ? Channel(v, aMask) : 255;
      image.argb[y * width + x] = (a << 24) | (Channel(v, rMask) << 16) | (Channel(v, gMask) << 8) | Channel(v, bMask);
    }
  }
  return true;
}
