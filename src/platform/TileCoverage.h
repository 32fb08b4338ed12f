#pragma once
// Which parts of a picture are fully transparent, fully opaque or mixed, in square tiles, so the
// renderer can skip the empty parts of a big sprite and copy its solid parts without blending.
#include <SDL.h>

#include <cstdint>
#include <vector>

struct TileCoverage {
  enum Class : uint8_t { Clear = 0, Solid = 1, Mixed = 2 };
  static constexpr int kTile = 16;
  int width = 0, height = 0, cols = 0, rows = 0;
  std::vector<uint8_t> tiles;  // row by row, cols x rows

  // The class of the tile that holds pixel (x, y).
  Class At(int col, int row) const { return static_cast<Class>(tiles[static_cast<size_t>(row) * cols + col]); }
  bool Empty() const { return tiles.empty(); }
};

// Reads an ARGB8888 surface; alpha 0 is clear, alpha 255 solid.
TileCoverage ClassifyTiles(SDL_Surface* argb8888);
