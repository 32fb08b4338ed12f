#include "platform/SdlDrawList.h"

#include <algorithm>
#include <cmath>

namespace {

// A sprite drawn at its own size, unturned, fully visible and on whole pixels: its clear tiles
// can be skipped and its solid tiles copied without blending, and the picture stays the same.
bool Splittable(const DrawCmd& d, const SDL_Rect& src, const TileCoverage& c) {
  return d.rotation == 0.0f && d.scale.x == 1.0f && d.scale.y == 1.0f && (d.color >> 24) == 0xFF &&
         d.translation.x == std::floor(d.translation.x) && d.translation.y == std::floor(d.translation.y) &&
         src.x >= 0 && src.y >= 0 && src.x + src.w <= c.width && src.y + src.h <= c.height &&
         src.w * src.h >= 64 * 64;
}

// Draws the cell strip by strip of tiles: clear runs skipped, solid runs copied, mixed runs blended.
void DrawByTiles(SDL_Renderer* renderer, SDL_Texture* t, const SDL_Rect& src, float dx, float dy,
                 const TileCoverage& c) {
  constexpr int k = TileCoverage::kTile;
  for (int y0 = src.y; y0 < src.y + src.h;) {
    const int row = y0 / k;
    const int y1 = std::min(src.y + src.h, (row + 1) * k);
    for (int x0 = src.x; x0 < src.x + src.w;) {
      const TileCoverage::Class cls = c.At(x0 / k, row);
      int x1 = std::min(src.x + src.w, (x0 / k + 1) * k);
      while (x1 < src.x + src.w && c.At(x1 / k, row) == cls) x1 = std::min(src.x + src.w, (x1 / k + 1) * k);
      if (cls != TileCoverage::Clear) {
        SDL_SetTextureBlendMode(t, cls == TileCoverage::Solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
        const SDL_FRect to{dx + static_cast<float>(x0 - src.x), dy + static_cast<float>(y0 - src.y),
                           static_cast<float>(part.w), static_cast<float>(part.h)};
        SDL_RenderCopyF(renderer, t, &part, &to);
      }
      x0 = x1;
    }
    y0 = y1;
  }
}

}  // namespace

bool PlaceDraw(const DrawCmd& d, DrawPlacement& out) {
  out.src = SDL_Rect{d.src.left, d.src.top, d.src.right - d.src.left, d.src.bottom - d.src.top};
  const float w = out.src.w * d.scale.x, h = out.src.h * d.scale.y;
  int flip = SDL_FLIP_NONE;
  out.dst = SDL_FRect{d.translation.x, d.translation.y, w, h};
  out.center = SDL_FPoint{d.center.x, d.center.y};
  if (w < 0) {
    flip |= SDL_FLIP_HORIZONTAL;
    out.dst.x += w;
    out.dst.w = -w;
    out.center.x -= w;
  }
  if (h < 0) {
    flip |= SDL_FLIP_VERTICAL;
    out.dst.y += h;
    out.dst.h = -h;
    out.center.y -= h;
  }
  out.flip = static_cast<SDL_RendererFlip>(flip);
  return out.dst.w != 0 && out.dst.h != 0;
}

void RenderDrawList(SDL_Renderer* renderer, SdlTextures& textures, const std::vector<DrawCmd>& draws) {
  for (const DrawCmd& d : draws) {
    SDL_Texture* t = textures.Get(d.texture);
    if (!t) continue;
    DrawPlacement at;
    if (!PlaceDraw(d, at)) continue;
    const SDL_Rect& src = at.src;
    const SDL_FRect& dst = at.dst;
    SDL_SetTextureColorMod(t, (d.color >> 16) & 0xFF, (d.color >> 8) & 0xFF, d.color & 0xFF);
    SDL_SetTextureAlphaMod(t, d.color >> 24);
    const bool opaque = (d.color >> 24) == 0xFF;
    // An opaque picture drawn at full alpha covers what lies under it: blending would change nothing.
    if (opaque && textures.Kind(d.texture) == TextureKind::Opaque) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    } else {
      const TileCoverage* coverage = textures.Coverage(d.texture);
      if (coverage && Splittable(d, src, *coverage)) {
        DrawByTiles(renderer, t, src, dst.x, dst.y, *coverage);
        continue;
      }
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    const double degrees = static_cast<double>(d.rotation) * (180.0 / 3.14159265358979323846);
    SDL_RenderCopyExF(renderer, t, &src, &dst, degrees, &at.center, at.flip);
  }
}
