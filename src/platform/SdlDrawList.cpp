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

void RenderDrawList(SDL_Renderer* renderer, SdlTextures& textures, const std::vector<DrawCmd>& draws) {
  for (const DrawCmd& d : draws) {
    SDL_Texture* t = textures.Get(d.texture);
    if (!t) continue;
    const SDL_Rect src{d.src.left, d.src.top, d.src.right - d.src.left, d.src.bottom - d.src.top};
    // Scaled about the cell's top-left corner; a negative factor mirrors the cell onto the other side.
    const float w = src.w * d.scale.x, h = src.h * d.scale.y;
    int flip = SDL_FLIP_NONE;
    SDL_FRect dst{d.translation.x, d.translation.y, w, h};
    SDL_FPoint center{d.center.x, d.center.y};
    if (w < 0) {
      flip |= SDL_FLIP_HORIZONTAL;
      dst.x += w;
      dst.w = -w;
      center.x -= w;
    }
    if (h < 0) {
      flip |= SDL_FLIP_VERTICAL;
      dst.y += h;
      dst.h = -h;
      center.y -= h;
    }
    if (dst.w == 0 || dst.h == 0) continue;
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
    SDL_RenderCopyExF(renderer, t, &src, &dst, degrees, &center, static_cast<SDL_RendererFlip>(flip));
  }
}
