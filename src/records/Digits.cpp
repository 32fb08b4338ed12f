/*
 * Formats the value with %08d and draws each digit as the zero cell moved right by the digit's
 * cell widths. A minus sign takes one of the eight places but draws nothing. Past eight digits,
 * only the first eight show.
 */
#include "records/Digits.h"

#include <cstdio>

#include "app/Game.h"

void DrawEightDigits(Game& game, Texture texture, const RECT& zero, int32_t value, float x, float step, float y,
                     uint32_t color) {
  char text[16] = {};
  std::snprintf(text, sizeof text, "%08d", static_cast<int>(value));
  const int32_t w = zero.right - zero.left;
  for (int k = 0; k < 8; ++k) {
    const char c = text[k];
    if (c < '0' || c > '9') continue;  // a sign has no cell
    const int32_t d = c - '0';
    DrawSprite(game, texture, MakeRect(zero.left + w * d, zero.top, zero.right + w * d, zero.bottom),
               Vector2(x + step * static_cast<float>(k), y), color);
  }
}
