#pragma once
// Renders a frame's draw list with SDL.
#include <SDL.h>

#include <vector>

#include "app/Graphics.h"
#include "platform/SdlTextures.h"

// Where one draw goes: its cell, its place on the target, the turning point and the mirroring.
struct DrawPlacement {
  SDL_Rect src;
  SDL_FRect dst;
  SDL_FPoint center;
  SDL_RendererFlip flip;
};
// The cell is scaled about its top-left corner; a negative factor mirrors it onto the other side.
// False when the draw covers nothing.
bool PlaceDraw(const DrawCmd& d, DrawPlacement& out);

// Draws one frame's draw list onto the current render target, in call order.
void RenderDrawList(SDL_Renderer* renderer, SdlTextures& textures, const std::vector<DrawCmd>& draws);
