#pragma once
// Plain 24-bit pictures and the two file formats the game reads them from.
#include <cstdint>
#include <string>
#include <vector>

namespace pics {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // top-down rows, R,G,B per pixel

  RgbImage() = default;
  RgbImage(int w, int h) : width(w), height(h), rgb(size_t(w) * h * 3, 0) {}
  const uint8_t* At(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
  uint8_t* At(int x, int y) { return &rgb[(size_t(y) * width + x) * 3]; }
  bool IsKey(int x, int y) const {
    const uint8_t* p = At(x, y);
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
  }
};

// Uncompressed 24-bit BMP, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> EncodeBmp(const RgbImage& img);
bool WriteBmp(const std::string& path, const RgbImage& img);
// Reads back a 24-bit uncompressed BMP (either row order). Returns false with a reason.
bool ReadBmp(const std::string& path, RgbImage& img, std::string* why = nullptr);

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace pics
