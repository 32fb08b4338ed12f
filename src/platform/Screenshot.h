#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes 8-bit RGB rows (top-down, 3 bytes a pixel) as a PNG file.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
