#include "platform/SdlDrawList.h"

#include <cmath>

void RenderDrawList(SDL_Renderer* renderer, const SdlTextures& textures, const std::vector<DrawCmd>& draws) {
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
    const double degrees = static_cast<double>(d.rotation) * (180.0 / 3.14159265358979323846);
    SDL_RenderCopyExF(renderer, t, &src, &dst, degrees, &center, static_cast<SDL_RendererFlip>(flip));
  }
}
