#pragma once
#include <string>

// The desktop icon at each size in kIconSizes and as SVG, laid out as an icon theme:
// OUT/NxN/apps/vortella.png and OUT/scalable/apps/vortella.svg.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
bool WriteIcons(const std::string& outDir);
