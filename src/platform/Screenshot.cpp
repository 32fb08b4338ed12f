/*
 * Writes an 8-bit RGB picture as a minimal PNG. Each row gets a no-filter byte, the rows are
 * zlib-compressed in one piece, and the result goes out as IHDR, IDAT and IEND chunks built by
 * Chunk.
 */
#include "platform/Screenshot.h"

#include <zlib.h>

#include <cstdio>

static void Put32(std::vector<uint8_t>& v, uint32_t x) {
  // Numbers are written big-endian, as PNG stores them.
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

static void Chunk(std::FILE* f, const char* type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> buf;
  Put32(buf, static_cast<uint32_t>(data.size()));
  buf.insert(buf.end(), type, type + 4);
  buf.insert(buf.end(), data.begin(), data.end());
  // The CRC covers the type and the data but not the 4-byte length, hence the offset of 4.
  Put32(buf, static_cast<uint32_t>(crc32(0, buf.data() + 4, static_cast<uInt>(buf.size() - 4))));
  std::fwrite(buf.data(), 1, buf.size(), f);
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  std::vector<uint8_t> raw;
  // `rgb` holds height rows of width*3 bytes, top row first; 640 by 480 gives 480*(1920+1) bytes
  // once the filter bytes are added.
  raw.reserve(static_cast<size_t>(height) * (width * 3 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), rgb.begin() + static_cast<long>(y) * width * 3, rgb.begin() + static_cast<long>(y + 1) * width * 3);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return false;
  packed.resize(packedSize);

  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::fwrite(signature, 1, 8, f);
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  Chunk(f, "IHDR", header);
  Chunk(f, "IDAT", packed);
  Chunk(f, "IEND", {});
  // True only when compression, opening and closing all succeed.
  return std::fclose(f) == 0;
}
