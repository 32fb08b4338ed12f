#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// Draws `value` with leading zeros to eight places. `zero` is the cell of the digit 0; digit d is
// that cell moved right by d cell widths. The first digit lands at (x, y), the next `step` further.
void DrawEightDigits(Game& game, Texture texture, const RECT& zero, int32_t value, float x, float step, float y,
                     uint32_t color);
