/*
 * Sorts an ARGB8888 surface into 16-pixel square tiles by alpha. One pass ORs a bit for each
 * pixel's kind into its tile's mask, then each mask picks the tile's class. Tile counts round up,
 * so a 33-pixel-wide picture gets 3 columns.
 */
#include "platform/TileCoverage.h"

#include <algorithm>

TileCoverage ClassifyTiles(SDL_Surface* s) {
  TileCoverage c;
  c.width = s->w;
  c.height = s->h;
  c.cols = (s->w + TileCoverage::kTile - 1) / TileCoverage::kTile;
  c.rows = (s->h + TileCoverage::kTile - 1) / TileCoverage::kTile;
  c.tiles.assign(static_cast<size_t>(c.cols) * c.rows, TileCoverage::Clear);
  std::vector<uint8_t> seen(c.tiles.size());  // per tile: 1 a clear pixel, 2 a solid one, 4 a part-clear one
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    const size_t base = static_cast<size_t>(y / TileCoverage::kTile) * c.cols;
    for (int x = 0; x < s->w; ++x) {
      const uint32_t a = row[x] >> 24;
      seen[base + x / TileCoverage::kTile] |= a == 0 ? 1 : a == 255 ? 2 : 4;
    }
  }
  SDL_UnlockSurface(s);
  for (size_t i = 0; i < c.tiles.size(); ++i)
    c.tiles[i] = seen[i] <= 1 ? TileCoverage::Clear : seen[i] == 2 ? TileCoverage::Solid : TileCoverage::Mixed;
  return c;
}
