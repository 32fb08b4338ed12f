#pragma once
// Reader for uncompressed DDS pictures (24 or 32 bits per pixel, any channel masks).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DdsImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> argb;  // top-down rows, 0xAARRGGBB; opaque when the file has no alpha
};

// Returns false with a reason for anything that is not a well-formed uncompressed DDS.
bool ReadDds(const uint8_t* data, size_t size, DdsImage& image, std::string& error);
