// The ten stage backgrounds. Each stage's two pictures are the halves of one 400 x 960 strip that
// repeats vertically, so they join without a seam whichever is on top: layer 2 is the upper half,
// layer 1 the lower half.
#include <algorithm>
#include <cmath>

#include "PictureArt.h"

namespace pics {
namespace {

using art::Col;
using art::Fbm;
using art::Hex;

// Noise cell sizes must divide both sides. The ones used here (20, 40, 80) do: 80 px gives 5 by 12
// cells.
constexpr int kW = 400, kH = 960;
// kept dark so bullets and enemies stand out
constexpr double kDim[5] = {0.85, 0.72, 0.95, 1.0, 0.8};

struct Rgb {
  double r, g, b;
};
// Clamping t lets callers pass raw mixes outside [0, 1]. Sea's weight can exceed 1 or go negative
// from the swell term, and t = 1.2 simply yields b.
Rgb Lerp(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb RgbOf(uint32_t hex) { return {double((hex >> 16) & 255), double((hex >> 8) & 255), double(hex & 255)}; }
// With a > b the curve falls. Canyon's Smoothstep(10, 0, d) gives 0 at d = 10, 0.5 at d = 5 and 1
// at d = 0.
double Smoothstep(double a, double b, double x) {
  double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}
// A deterministic integer hash. The same (x, y, seed) always gives the same value, so tile shades
// and stars are reproducible.
uint32_t HashXY(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// Periodic noise on the strip: `cells` lattice cells across 400 px (960 must divide evenly too).
double N(double x, double y, int cellPx, uint32_t seed, int oct) {
  // The last two integer arguments are the cell counts across and down the strip. For example,
  // cellPx 40 passes 10 and 24.
  return Fbm(x / cellPx, y / cellPx, kW / cellPx, kH / cellPx, seed, oct);
}

Rgb Sea(int x, int y) {
  // deep water with swell, islands, and cloud shadows
  double land = N(x, y, 80, 11, 4) + 0.18 * std::sin(y * 2 * M_PI / kH * 2) - 0.02;
  double swell = N(x * 1.0, y * 2.0, 20, 12, 3);
  Rgb deep = RgbOf(0x06182C), shallow = RgbOf(0x0E3A52);
  Rgb c = Lerp(deep, shallow, Smoothstep(0.35, 0.62, land) * 0.9 + (swell - 0.5) * 0.35);
  // Above 0.62 is land. The surf band between 0.6 and 0.62 peaks at 0.61 with weight 0.5, so land
  // = 0.605 gives 0.25.
  if (land > 0.62) {
    Rgb sand = RgbOf(0x5A5236), grass = RgbOf(0x1C3A22), rock = RgbOf(0x2E3428);
    double h = N(x, y, 20, 13, 3);
    c = Lerp(sand, grass, Smoothstep(0.63, 0.67, land));
    c = Lerp(c, rock, Smoothstep(0.72, 0.8, land) * h);
    c = Lerp(c, RgbOf(0x102414), (h - 0.5) * 0.6 + 0.2);
  } else if (land > 0.6) {
    c = Lerp(c, RgbOf(0x9CC0C8), 0.5 * (1 - std::abs(land - 0.61) / 0.01));  // surf
  }
  double cloud = N(x, y, 40, 14, 4);
  // Cloud shadow darkens each channel by a different factor.
  c = Lerp(c, {c.r * 0.55, c.g * 0.6, c.b * 0.7}, Smoothstep(0.55, 0.7, cloud));
  return c;
}

// The sines have periods of 960 and 480 rows, so RiverX(y) equals RiverX(y + 960) and the river
// meets itself across the seam. The river's centre stays within about 75 to 325.
double RiverX(int y) { return 200 + 90 * std::sin(y * 2 * M_PI / kH) + 35 * std::sin(y * 4 * M_PI / kH + 1.3); }

Rgb Canyon(int x, int y) {
  double h = N(x, y, 40, 21, 5);
  double ridge = 1 - std::abs(2 * N(x * 1.3, y, 40, 22, 3) - 1);
  Rgb low = RgbOf(0x2A120C), mid = RgbOf(0x5C2C18), high = RgbOf(0x8A5030);
  Rgb c = Lerp(Lerp(low, mid, h * 1.6), high, (h - 0.55) * 2.5);
  c = Lerp(c, RgbOf(0x1A0A08), std::pow(ridge, 8) * 0.7);  // cracks
  // strata bands
  double band = 0.5 + 0.5 * std::sin((y + h * 160) * (2 * M_PI * 14 / kH));
  c = Lerp(c, {c.r * 1.15, c.g * 1.1, c.b * 1.05}, band * 0.25);
  // the river bed
  double d = std::abs(x - RiverX(y)) - 18 - 8 * N(x, y, 20, 23, 2);
  if (d < 10) c = Lerp(c, RgbOf(0x1A0C08), Smoothstep(10, 0, d) * 0.7);
  if (d < 0) {
    c = Lerp(RgbOf(0x0C2430), RgbOf(0x1E4A58), N(x, y, 20, 24, 3));
    if (d > -3) c = Lerp(c, RgbOf(0x70908C), 0.4);
  }
  return c;
}

Rgb Fortress(int x, int y) {
  const int tile = 40;
  // 40 px tiles fit exactly 10 across and 24 down, so the tiling joins at the seam.
  int tx = x / tile, ty = y / tile, lx = x % tile, ly = y % tile;
  // Shade ranges from 0.75 to 1.0.
  double shade = 0.75 + 0.25 * ((HashXY(tx, ty % (kH / tile), 31) & 255) / 255.0);
  Rgb base = Lerp(RgbOf(0x1C2028), RgbOf(0x2E343E), shade * N(x, y, 40, 32, 2) * 1.3);
  // bevels
  if (lx == 0 || ly == 0) base = Lerp(base, RgbOf(0x4A525E), 0.6);
  if (lx == tile - 1 || ly == tile - 1) base = Lerp(base, RgbOf(0x0A0C10), 0.7);
  // rivets
  if ((lx == 4 || lx == tile - 5) && (ly == 4 || ly == tile - 5)) base = RgbOf(0x5A626C);
  // the two trenches and their hazard stripes
  for (int cx : {70, 330}) {
    int d = std::abs(x - cx);
    // Inside 22 px of a trench centre, the trench colour dominates toward the middle. At d = 0 the
    // result is pure 0x0E1014, and at d = 11 it mixes a quarter of the base.
    if (d < 22) base = Lerp(RgbOf(0x0E1014), base, d / 22.0 * 0.5);
    // Stripes 8 px wide run along x + y, alternating yellow and dark.
    if (d >= 22 && d < 27) base = ((x + y) / 8) % 2 ? RgbOf(0x6A5A18) : RgbOf(0x202020);
  }
  // grime
  base = Lerp(base, RgbOf(0x101216), Smoothstep(0.6, 0.8, N(x, y, 80, 33, 3)) * 0.6);
  return base;
}

Rgb Orbit(int x, int y) {
  double neb = N(x, y, 80, 41, 5);
  double neb2 = N(x + 17, y, 40, 42, 4);
  Rgb c = Lerp(RgbOf(0x04040C), RgbOf(0x20103C), Smoothstep(0.45, 0.8, neb));
  c = Lerp(c, RgbOf(0x0C2848), Smoothstep(0.5, 0.85, neb2) * 0.8);
  uint32_t h = HashXY(x, y, 43);
  // About 3 pixels in 1024 become grey-blue stars with brightness 90 to 217. A rarer pale-blue
  // star is tested only when that first test fails.
  if ((h & 1023) < 3) {
    double b = 90 + (h >> 12 & 127);
    c = {b, b, b + 30};
  } else if ((h & 4095) < 2) {
    c = RgbOf(0xB0C0FF);
  }
  return c;
}

Rgb Core(int x, int y) {
  double base = N(x, y, 40, 51, 4);
  double v1 = 1 - std::abs(2 * N(x, y, 80, 52, 4) - 1);
  double v2 = 1 - std::abs(2 * N(x, y, 40, 53, 3) - 1);
  Rgb c = Lerp(RgbOf(0x100614), RgbOf(0x2A0C2C), base);
  c = Lerp(c, RgbOf(0x801040), std::pow(v1, 14) * 0.9);
  c = Lerp(c, RgbOf(0xC03070), std::pow(v1, 40) * 0.8);
  c = Lerp(c, RgbOf(0x40186C), std::pow(v2, 10) * 0.5);
  // hexagonal armour cells, faint
  double hx = x / 24.0, hy = y / 20.0;  // 48 rows of cells down the strip
  int row = int(std::floor(hy));
  double off = (row % 2) ? 0.5 : 0;
  double fx = hx + off - std::floor(hx + off) - 0.5, fy = hy - row - 0.5;
  // fx and fy lie in [-0.5, 0.5), and values beyond 0.44 mark a cell border.
  double edge = std::max(std::abs(fx), std::abs(fy) * 1.15);
  if (edge > 0.44) c = Lerp(c, RgbOf(0x3C1840), 0.5);
  return c;
}

// Structures drawn over the pixel field; each is drawn at y and y +/- 960 so the strip wraps.
void Structures(cairo_t* cr, int stage) {
  // Each structure is drawn shifted by -960, 0 and +960, so shapes that cross one end of the strip
  // reappear at the other.
  for (int wrap = -1; wrap <= 1; ++wrap) {
    cairo_save(cr);
    cairo_translate(cr, 0, wrap * kH);
    if (stage == 3) {
      // pipes along the trenches, with pumping lights
      for (int cx : {70, 330}) {
        cairo_pattern_t* g = art::HGrad(cx - 9, cx + 9, Hex(0x2C323C), Hex(0x12161C));
        cairo_pattern_add_color_stop_rgb(g, 0.35, 0.36, 0.4, 0.46);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, cx - 9, 0, 18, kH);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int y = 20; y < kH; y += 120) {
          art::FillRect(cr, cx - 12, y, 24, 8, Hex(0x3A424C));
          art::GlowDot(cr, cx, y + 60, 5, Hex(0xFF8030, 0.8));
        }
      }
      // hangar hatches
      for (int i = 0; i < 3; ++i) {
        // Hatches at y = 120, 440 and 760.
        double y = 120 + i * 320;
        art::RoundRect(cr, 140, y, 120, 80, 6);
        art::Set(cr, Hex(0x14171D));
        cairo_fill_preserve(cr);
        art::Set(cr, Hex(0x3C4450));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int k = 1; k < 4; ++k) art::FillRect(cr, 146, y + k * 20 - 1, 108, 2, Hex(0x262C34));
      }
    } else if (stage == 4) {
      // a station truss running the length of the strip
      for (int cx : {30, 370}) {
        art::FillRect(cr, cx - 14, 0, 4, kH, Hex(0x2A3040));
        art::FillRect(cr, cx + 10, 0, 4, kH, Hex(0x2A3040));
        for (int y = 0; y < kH; y += 48) {
          cairo_move_to(cr, cx - 12, y);
          cairo_line_to(cr, cx + 12, y + 48);
          cairo_move_to(cr, cx + 12, y);
          cairo_line_to(cr, cx - 12, y + 48);
          art::Set(cr, Hex(0x20283A));
          cairo_set_line_width(cr, 2);
          cairo_stroke(cr);
          art::FillRect(cr, cx - 14, y, 28, 3, Hex(0x343C50));
        }
        for (int y = 30; y < kH; y += 160) art::GlowDot(cr, cx, y, 4, Hex(0xFF4050, 0.9));
      }
      // a small far planet with a lit rim
      cairo_pattern_t* g = cairo_pattern_create_radial(236, 610, 4, 250, 630, 46);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.36, 0.52);
      cairo_pattern_add_color_stop_rgb(g, 0.8, 0.10, 0.12, 0.24);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.05, 0.12);
      cairo_set_source(cr, g);
      cairo_arc(cr, 250, 630, 44, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
  }
}

}  // namespace

void DrawBackground(art::Canvas& cv, const Picture& p) {
  // "Gra/haikeiN_L.bmp"
  const int stage = p.file[10] - '0', layer = p.file[12] - '0';
  art::Canvas strip(kW, kH);
  // The flush is required before the pixel data is written directly.
  cairo_surface_flush(strip.surface);
  unsigned char* data = cairo_image_surface_get_data(strip.surface);
  const int stride = cairo_image_surface_get_stride(strip.surface);
  // only the half we need, plus nothing else: the strip is periodic, so each half stands alone
  const int y0 = layer == 2 ? 0 : kH / 2;
  for (int y = y0; y < y0 + kH / 2; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < kW; ++x) {
      // Stage 5, and any stage not matched above, falls through to Core.
      Rgb c = stage == 1 ? Sea(x, y) : stage == 2 ? Canyon(x, y) : stage == 3 ? Fortress(x, y)
              : stage == 4 ? Orbit(x, y) : Core(x, y);
      // ch clamps to 0-255 and rounds: 127.6 becomes 128.
      auto ch = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0) + 0.5); };
      const double dim = kDim[stage - 1];
      c = {c.r * dim, c.g * dim, c.b * dim};
      // The alpha byte is set to fully opaque.
      row[x] = 0xFF000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
    }
  }
  cairo_surface_mark_dirty(strip.surface);
  // The structures cover the whole strip, but only the rows filled above are copied out.
  Structures(strip.cr, stage);
  // The -y0 offset moves the chosen half to the top of the canvas, so layer 1 shows strip rows 480
  // onward.
  cairo_set_source_surface(cv.cr, strip.surface, 0, -y0);
  cairo_paint(cv.cr);
}

}  // namespace pics
