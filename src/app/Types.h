#pragma once
#include <cstdint>

// Two floats: a position, a speed or a scale, in screen pixels (y grows downward).
struct Vector2 {
  float x;
  float y;
  Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
};

// A cell of a picture: left, top, right, bottom in the picture's own pixels; right and bottom exclusive.
struct RECT {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

inline void SetRect(RECT& r, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
}
constexpr RECT MakeRect(int32_t left, int32_t top, int32_t right, int32_t bottom) { return RECT{left, top, right, bottom}; }
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// ARGB colours. White draws a picture unchanged; fades put the opacity in the top byte.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t ARGB(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
// White with the given opacity (0 invisible .. 255 opaque).
constexpr uint32_t Fade(int32_t alpha) { return static_cast<uint32_t>(alpha) * 0x1000000u + 0xFFFFFFu; }
// White faded out by v counted 0..255 (opacity 255 - v).
constexpr uint32_t FadeOut(int32_t v) { return static_cast<uint32_t>(-v) * 0x1000000u - 1u; }
