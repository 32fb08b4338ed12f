#pragma once
// Renders a frame's draw list with SDL.
#include <SDL.h>

#include <vector>

#include "app/Graphics.h"
#include "platform/SdlTextures.h"

// Draws one frame's draw list onto the current render target, in call order.
void RenderDrawList(SDL_Renderer* renderer, SdlTextures& textures, const std::vector<DrawCmd>& draws);
