#pragma once
// Small drawing kit on top of cairo for the game's generated art.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "PictureCells.h"

namespace art {

struct Col {
  double r = 0, g = 0, b = 0, a = 1;
};
Col Hex(uint32_t rgb, double a = 1.0);
Col Mix(Col a, Col b, double t);
Col Shade(Col c, double k);  // k < 1 darker, > 1 lighter (clamped)
Col Alpha(Col c, double a);

// An ARGB drawing surface, transparent at start.
struct Canvas {
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int w = 0, h = 0;
};

// Deterministic generator for scattered detail.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double U() { return (Next() >> 8) * (1.0 / 16777216.0); }
  double U(double a, double b) { return a + (b - a) * U(); }
  int I(int n) { return int(Next() % uint32_t(n)); }
};

// Value noise that repeats every periodX by periodY lattice cells; fractal sum of octaves.
double Noise(double x, double y, int periodX, int periodY, uint32_t seed);
double Fbm(double x, double y, int periodX, int periodY, uint32_t seed, int octaves);

void Set(cairo_t* cr, Col c);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void FillRect(cairo_t* cr, double x, double y, double w, double h, Col c);
void FillRect(cairo_t* cr, const pics::Rect& r, Col c);
// Vertical gradient from `top` to `bottom` over the given span.
cairo_pattern_t* VGrad(double y0, double y1, Col top, Col bottom);
cairo_pattern_t* HGrad(double x0, double x1, Col left, Col right);
// Fills the current path with `fill` (and lets the pattern go), then draws its rim.
void FillAndStroke(cairo_t* cr, cairo_pattern_t* fill, Col rim, double width);
void GlowDot(cairo_t* cr, double x, double y, double radius, Col c);
// A solid block for cells the game stretches: one colour, bled `bleed` px outside the cell.
void SolidBlock(cairo_t* cr, const pics::Rect& r, Col c, int bleed);
// Closed outline of a left-right symmetric shape: `half` lists right-side points (dx from the axis, y)
// from top to bottom; the left side is mirrored.
void SymPath(cairo_t* cr, double cx, const std::vector<std::pair<double, double>>& half);

struct TextStyle {
  const char* family = "DejaVu Sans";
  bool bold = true;
  bool italic = false;
  double size = 0;       // 0: as large as fits the box
  double maxSize = 200;  // cap when fitting
  Col top = Hex(0xFFFFFF);
  Col bottom = Hex(0xC8D8FF);
  Col outline = Hex(0x0A0A12);
  double outlineWidth = 2;
  Col glow = Col{0, 0, 0, 0};
  double glowWidth = 0;
  double align = 0.5;    // 0 left, 0.5 centre, 1 right
  double pad = 2;        // inner margin of the box
  double tracking = 0;   // extra space between letters, in px
};
// Draws `text` fitted into the box (x, y, w, h), vertically centred on its capital height.
void Text(cairo_t* cr, double x, double y, double w, double h, const std::string& text, const TextStyle& st);
void Text(cairo_t* cr, const pics::Rect& r, const std::string& text, const TextStyle& st);
// The font size Text would choose for `text` in a w x h box.
double FitSize(cairo_t* cr, double w, double h, const std::string& text, const TextStyle& st);

// Flatten a drawn sheet. Sprite sheets: nearly transparent pixels become the key (0,0,0), the rest
// is laid over a dark edge colour and never comes out exactly black. Opaque pictures: over black.
pics::RgbImage ToSprite(cairo_surface_t* s, int alphaCut = 48);
pics::RgbImage ToOpaque(cairo_surface_t* s);

}  // namespace art
