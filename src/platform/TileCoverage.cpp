#include "platform/TileCoverage.h"

#include <algorithm>

TileCoverage ClassifyTiles(SDL_Surface* s) {
  TileCoverage c;
  c.width = s->w;
  c.height = s->h;
  c.cols = (s->w + TileCoverage::kTile - 1) / TileCoverage::kTile;
  c.rows = (s->h + TileCoverage::kTile - 1) / TileCoverage::kTile;
  c.tiles.assign(static_cast<size_t>(c.cols) * c.rows, TileCoverage::Clear);
  std::vector<uint8_t> seenClear(c.tiles.size()), seenSolid(c.tiles.size()), seenPart(c.tiles.size());
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    const size_t base = static_cast<size_t>(y / TileCoverage::kTile) * c.cols;
    for (int x = 0; x < s->w; ++x) {
      const uint32_t a = row[x] >> 24;
      const size_t i = base + x / TileCoverage::kTile;
      if (a == 0) seenClear[i] = 1;
      else if (a == 255) seenSolid[i] = 1;
      else seenPart[i] = 1;
    }
  }
  SDL_UnlockSurface(s);
  for (size_t i = 0; i < c.tiles.size(); ++i) {
    if (seenPart[i] || (seenClear[i] && seenSolid[i])) c.tiles[i] = TileCoverage::Mixed;
    else if (seenSolid[i]) c.tiles[i] = TileCoverage::Solid;
  }
  return c;
}
