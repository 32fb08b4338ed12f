#pragma once
#include <string>

#include "BmpFile.h"

namespace pics {

// Uncompressed 32-bit A8R8G8B8 DDS, top-down, every pixel opaque (the game keys out pure black).
std::vector<uint8_t> EncodeDds(const RgbImage& img);
bool WriteDds(const std::string& path, const RgbImage& img);

}  // namespace pics
