// The 25 small, 15 medium and 5 large enemy types and their bullets. Every body faces up in its cell.
#include <algorithm>
#include <cmath>

#include "PictureArt.h"
#include "PicturesShared.h"

namespace pics {
namespace {

using art::Col;
using art::Hex;

const Col kEdge = Hex(0x0C0A10);

// Fills the current path with a top-lit gradient and a dark rim.
void Body(cairo_t* cr, double y0, double y1, Col light, Col dark, double rim = 1.0) {
  cairo_pattern_t* g = art::VGrad(y0, y1, light, dark);
  art::FillAndStroke(cr, g, kEdge, rim);
}

void Eye(cairo_t* cr, double x, double y, double r, Col c) {
  cairo_arc(cr, x, y, r + 0.8, 0, 2 * M_PI);
  art::Set(cr, kEdge);
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
  Col hot = art::Mix(c, Hex(0xFFFFFF), 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0, hot.r, hot.g, hot.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Col c, double w) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  art::Set(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

}  // namespace

// A family of craft silhouettes, drawn in a box of `size` px centred on (cx, cy), nose up.
void DrawCraft(cairo_t* cr, double cx, double cy, double size, int family, const CraftPalette& p, int detail) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const double k = size / 32.0;  // shapes are laid out for 32 px
  cairo_scale(cr, k, k);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double rim = 1.0 / std::sqrt(k) + 0.1;
  auto sym = [&](std::vector<std::pair<double, double>> half) { art::SymPath(cr, 0, half); };
  switch (family % 10) {
    case 0:  // dart
      sym({{0, -15}, {4, -6}, {13, 8}, {13, 12}, {5, 9}, {3, 14}});
      Body(cr, -15, 14, p.light, p.dark, rim);
      Line(cr, 0, -10, 0, 8, p.accent, 1.4);
      Eye(cr, 0, 2, 2.4, p.glow);
      break;
    case 1:  // saucer with a forward prow
      cairo_arc(cr, 0, 1, 12.5, 0, 2 * M_PI);
      Body(cr, -12, 14, p.light, p.dark, rim);
      cairo_arc(cr, 0, 1, 8, 0, 2 * M_PI);
      Body(cr, -7, 9, p.dark, p.light, rim * 0.8);
      for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + M_PI / 6;
        Eye(cr, std::cos(a) * 10.5, 1 + std::sin(a) * 10.5, 1.2, p.accent);
      }
      Eye(cr, 0, 1, 3.2, p.glow);
      break;
    case 2:  // crab: two claws reaching forward
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 4, -2);
        cairo_curve_to(cr, s * 14, -4, s * 14, -12, s * 8, -15);
        cairo_line_to(cr, s * 9, -9);
        cairo_curve_to(cr, s * 8, -6, s * 6, -5, s * 3, -5);
        cairo_close_path(cr);
        Body(cr, -15, -2, p.accent, p.dark, rim);
      }
      sym({{0, -7}, {7, -4}, {10, 4}, {7, 12}, {2, 14}});
      Body(cr, -7, 14, p.light, p.dark, rim);
      Line(cr, -6, 4, 6, 4, p.dark, 1);
      Eye(cr, -3, -1, 1.6, p.glow);
      Eye(cr, 3, -1, 1.6, p.glow);
      break;
    case 3:  // manta
      sym({{0, -13}, {4, -10}, {15, 4}, {14, 8}, {6, 6}, {2, 14}});
      Body(cr, -13, 14, p.light, p.dark, rim);
      for (int s = -1; s <= 1; s += 2) Line(cr, s * 4, -4, s * 12, 5, p.accent, 1.2);
      Eye(cr, 0, -3, 2.4, p.glow);
      break;
    case 4:  // twin pods on a cross-beam
      art::FillRect(cr, -12, -1, 24, 4, p.dark);
      for (int s = -1; s <= 1; s += 2) {
        art::RoundRect(cr, s * 9 - 3.5, -12, 7, 24, 3.5);
        Body(cr, -12, 12, p.light, p.dark, rim);
        Eye(cr, s * 9, -8, 1.6, p.accent);
      }
      cairo_arc(cr, 0, 1, 5, 0, 2 * M_PI);
      Body(cr, -4, 6, p.light, p.dark, rim);
      Eye(cr, 0, 1, 2.4, p.glow);
      break;
    case 5:  // diamond drone
      sym({{0, -15}, {9, -2}, {11, 2}, {0, 15}});
      Body(cr, -15, 15, p.light, p.dark, rim);
      sym({{0, -9}, {5, 0}, {0, 9}});
      Body(cr, -9, 9, p.dark, p.accent, rim * 0.8);
      Eye(cr, 0, 0, 2.6, p.glow);
      for (int s = -1; s <= 1; s += 2) Line(cr, s * 11, 2, s * 14, 9, p.accent, 1.6);
      break;
    case 6:  // x-wing cross
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 2, -2);
        cairo_line_to(cr, s * 14, -13);
        cairo_line_to(cr, s * 15, -9);
        cairo_line_to(cr, s * 4, 2);
        cairo_line_to(cr, s * 15, 11);
        cairo_line_to(cr, s * 13, 14);
        cairo_line_to(cr, s * 2, 5);
        cairo_close_path(cr);
        Body(cr, -13, 14, p.light, p.dark, rim);
      }
      cairo_arc(cr, 0, 1, 5.5, 0, 2 * M_PI);
      Body(cr, -4, 7, p.accent, p.dark, rim);
      Eye(cr, 0, 1, 2.4, p.glow);
      break;
    case 7:  // ring with a core
      cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
      cairo_arc_negative(cr, 0, 0, 8, 2 * M_PI, 0);
      Body(cr, -13, 13, p.light, p.dark, rim);
      for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + M_PI / 4;
        Line(cr, std::cos(a) * 4, std::sin(a) * 4, std::cos(a) * 9, std::sin(a) * 9, p.dark, 2);
      }
      sym({{0, -16}, {3, -11}, {0, -9}});
      Body(cr, -16, -9, p.accent, p.dark, rim * 0.7);
      Eye(cr, 0, 0, 3.5, p.glow);
      break;
    case 8:  // beetle carapace
      cairo_save(cr);
      cairo_scale(cr, 1, 1.2);
      cairo_arc(cr, 0, 1, 11, 0, 2 * M_PI);
      cairo_restore(cr);
      Body(cr, -12, 14, p.light, p.dark, rim);
      Line(cr, 0, -11, 0, 14, kEdge, 1.2);
      for (int s = -1; s <= 1; s += 2) {
        Line(cr, s * 10, -4, s * 15, -8, p.dark, 1.6);
        Line(cr, s * 10, 6, s * 15, 9, p.dark, 1.6);
        Eye(cr, s * 5, 2, 1.6, p.accent);
      }
      Eye(cr, 0, -9, 2.2, p.glow);
      break;
    default:  // trident
      for (int x = -1; x <= 1; ++x) {
        art::SymPath(cr, x * 8, {{0, x ? -11.0 : -15.0}, {2.2, -8}, {2.2, 4}});
        Body(cr, -15, 4, p.accent, p.dark, rim * 0.8);
      }
      sym({{0, -4}, {12, 0}, {12, 5}, {6, 10}, {3, 14}});
      Body(cr, -4, 14, p.light, p.dark, rim);
      Eye(cr, 0, 4, 2.6, p.glow);
      break;
  }
  if (detail >= 1) {  // panel lines and running lights for the bigger craft
    for (int s = -1; s <= 1; s += 2) {
      Eye(cr, s * 6, 10, 0.9, p.lightB);
      Eye(cr, s * 3, 11.5, 0.8, p.lightA);
    }
  }
  cairo_restore(cr);
}

// Enemy bullets read the same way on every ground: a dark outline all round, a bright body in a warm
// or magenta hue (never the blue of the player's shots) and a white-hot centre. The outer edge stays
// 6.4 px from the centre, so turned copies packed side by side keep a see-through gap between them.
void DrawBullet(cairo_t* cr, double cx, double cy, Col c, int style) {
  const Col rim = Hex(0x120810);
  const Col light = art::Mix(c, Hex(0xFFFFFF), 0.55), hot = Hex(0xFFFCF0);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The silhouette at a scale: k = 1 is the dark outline, smaller k the bright body inside it.
  auto shape = [&](double k) {
    cairo_new_path(cr);
    switch (style) {
      case 1:  // eight-point star: its points show the spin
        for (int i = 0; i < 16; ++i) {
          const double a = i * M_PI / 8, r = (i % 2 ? 4.6 : 6.4) * k;
          cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
        }
        cairo_close_path(cr);
        break;
      case 3:  // drop pointing up, for bullets that do not spin
        art::SymPath(cr, 0, {{0, -6.4 * k}, {3.2 * k, -1.5 * k}, {4.6 * k, 2.2 * k}, {3.4 * k, 5.2 * k},
                             {0, 6.2 * k}});
        break;
      default:  // orb and ring
        cairo_arc(cr, 0, 0, 6.4 * k, 0, 2 * M_PI);
        break;
    }
  };
  shape(1.0);
  art::Set(cr, rim);
  cairo_fill(cr);
  const double inner = style == 1 ? 0.72 : 0.76;
  shape(inner);
  cairo_pattern_t* g = cairo_pattern_create_radial(-1.2, -1.4, 0.5, 0, 0, 6.4 * inner);
  cairo_pattern_add_color_stop_rgb(g, 0, hot.r, hot.g, hot.b);
  cairo_pattern_add_color_stop_rgb(g, 0.6, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (style == 2) {  // a ring: a thin dark split across the body shows the spin
    cairo_move_to(cr, -4.6, 0);
    cairo_line_to(cr, -2.2, 0);
    cairo_move_to(cr, 2.2, 0);
    cairo_line_to(cr, 4.6, 0);
    art::Set(cr, art::Shade(c, 0.5));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  cairo_arc(cr, style == 3 ? 0 : -0.3, style == 3 ? 1.5 : -0.3, style == 1 ? 2.2 : 2.5, 0, 2 * M_PI);
  art::Set(cr, hot);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

// Light, top-lit hulls that stand out on the dark stage grounds; the mark shows in the hull's lower
// shade and the trim. Mark A: reds and ambers; mark B: violets and blues (still red enough to flash).
const CraftPalette kPalA[3] = {
    {Hex(0xFFE4D8), Hex(0xD05040), Hex(0xFFC040), Hex(0xFFF4A0), Hex(0xFF4040), Hex(0x40A0FF)},
    {Hex(0xFFECCC), Hex(0xD07830), Hex(0xFF4838), Hex(0xFFFCD0), Hex(0xFF4040), Hex(0x40A0FF)},
    {Hex(0xFFE0EC), Hex(0xC84080), Hex(0xFFB050), Hex(0xFFF0F8), Hex(0xFF4040), Hex(0x40A0FF)}};
const CraftPalette kPalB[3] = {
    {Hex(0xEEE4FF), Hex(0x7A5CD0), Hex(0x40C8FF), Hex(0xE0FAFF), Hex(0xFF4040), Hex(0x40A0FF)},
    {Hex(0xE4ECFF), Hex(0x5870D0), Hex(0x60E0FF), Hex(0xF0FFFF), Hex(0xFF4040), Hex(0x40A0FF)},
    {Hex(0xF4E0FF), Hex(0x9048C0), Hex(0x40A8FF), Hex(0xE0F4FF), Hex(0xFF4040), Hex(0x40A0FF)}};

}  // namespace

void DrawSmallEnemies(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  // family and palette per type; mark B types take the violet palettes
  struct Look { int family, pal; bool markB; };
  const Look looks[25] = {
      {0, 0, false}, {3, 2, false}, {6, 1, false}, {6, 1, false}, {5, 0, true},
      {2, 2, false}, {4, 2, false}, {9, 1, false}, {7, 0, true},  {1, 0, false},
      {8, 1, true},  {3, 2, true},  {0, 2, true},  {0, 2, true},  {6, 0, true},
      {2, 2, true},  {4, 0, true},  {9, 2, true},  {5, 2, false}, {0, 1, false},
      {1, 2, false}, {3, 0, false}, {8, 0, false}, {7, 2, false}, {9, 0, false}};
  for (int i = 0; i < 25; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "type%02d", i + 1);
    const Rect c = p.At(name).rect;
    const CraftPalette& pal = looks[i].markB ? kPalB[looks[i].pal] : kPalA[looks[i].pal];
    cairo_save(cr);
    cairo_rectangle(cr, c.l, c.t, c.w(), c.h());
    cairo_clip(cr);
    // the 31-px cells keep their centre at (16, 16) as the game rotates them there
    DrawCraft(cr, c.l + 16, c.t + 16, 30, looks[i].family, pal, 0);
    cairo_restore(cr);
  }
  // the spare 96-px cells show the shapes of types 04 and 14 as they were meant
  DrawCraft(cr, 112, 16, 30, 6, kPalA[2], 0);
  DrawCraft(cr, 112, 48, 30, 0, kPalB[0], 0);
  const Rect a = p.At("bulletA").rect, b = p.At("bulletB").rect;
  DrawBullet(cr, a.l + 8, a.t + 8, Hex(0xFF40C8), 1);
  DrawBullet(cr, b.l + 8, b.t + 8, Hex(0xFF8C18), 0);
}

void DrawMediumEnemies(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  // gunmetal hulls carrying both red and blue lights (marks A and B)
  const CraftPalette pals[4] = {
      {Hex(0xF0E4EA), Hex(0x8C6A7A), Hex(0xFF5A48), Hex(0x70D8FF), Hex(0xFF4040), Hex(0x40A0FF)},
      {Hex(0xFCE8D8), Hex(0x9A6A50), Hex(0x58B0FF), Hex(0xFF7060), Hex(0xFF4040), Hex(0x40A0FF)},
      {Hex(0xEAE4FF), Hex(0x7A6CA8), Hex(0xFF6070), Hex(0x80E8FF), Hex(0xFF4040), Hex(0x40A0FF)},
      {Hex(0xECF0F4), Hex(0x7C8490), Hex(0xFF8040), Hex(0x60C0FF), Hex(0xFF4040), Hex(0x40A0FF)}};
  const int families[15] = {1, 3, 0, 6, 4, 9, 5, 2, 1, 8, 7, 3, 4, 6, 9};
  for (int i = 0; i < 15; ++i) {
    if (i == 8) continue;  // type 09 shares type 01's picture
    char name[16];
    std::snprintf(name, sizeof name, "type%02d", i + 1);
    const Rect c = p.At(name).rect;
    cairo_save(cr);
    cairo_rectangle(cr, c.l, c.t, 64, i == 0 ? 64 : c.h());
    cairo_clip(cr);
    const double cx = c.l + 32, cy = c.t + 32;
    const CraftPalette& pal = pals[i % 4];
    // armour plates behind the craft: side sponsons with guns
    for (int s = -1; s <= 1; s += 2) {
      art::RoundRect(cr, cx + s * 21 - 5, cy - 8 + (i % 3) * 2, 10, 24, 3);
      Body(cr, cy - 8, cy + 16, art::Shade(pal.light, 0.8), pal.dark, 1.2);
      art::FillRect(cr, cx + s * 21 - 1.5, cy - 16 + (i % 3) * 2, 3, 9, Hex(0x504850));
      Eye(cr, cx + s * 21, cy + 8 + (i % 3) * 2, 2, s < 0 ? pal.lightA : pal.lightB);
    }
    DrawCraft(cr, cx, cy, 58, families[i], pal, 1);
    if (i == 5)  // three guns along the front edge
      for (int g = 0; g < 3; ++g) art::FillRect(cr, c.l + 14 + 16 * g, c.t + 1, 4, 10, Hex(0x7C7078));
    cairo_restore(cr);
  }
  const Rect b = p.At("bullet").rect, s = p.At("bulletStill").rect;
  DrawBullet(cr, b.l + 8, b.t + 8, Hex(0xFFC818), 1);
  DrawBullet(cr, s.l + 8, s.t + 8, Hex(0xFF5028), 3);
}

void DrawLargeEnemies(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  const CraftPalette pals[5] = {
      {Hex(0xF4E8E0), Hex(0x8A6A64), Hex(0xFF6040), Hex(0x70D0FF), Hex(0xFF4040), Hex(0x40A0FF)},
      {Hex(0xF0E8F8), Hex(0x7A6490), Hex(0xFFB040), Hex(0x60B0FF), Hex(0xFF4040), Hex(0x40A0FF)},
      {Hex(0xFFECD8), Hex(0x9A7058), Hex(0xFF5060), Hex(0x80F0FF), Hex(0xFF4040), Hex(0x40A0FF)},
      {Hex(0xF0E8FF), Hex(0x7C68A8), Hex(0xFF60A0), Hex(0x70E0FF), Hex(0xFF4040), Hex(0x40A0FF)},
      {Hex(0xF8E4D8), Hex(0x986860), Hex(0xFF3030), Hex(0x60A0FF), Hex(0xFF4040), Hex(0x40A0FF)}};
  const int families[5] = {3, 9, 1, 6, 7};
  for (int i = 0; i < 5; ++i) {
    const Rect c = p.At("type0" + std::to_string(i + 1)).rect;
    const CraftPalette& pal = pals[i];
    const double cx = c.l + 64, cy = c.t + 64;
    cairo_save(cr);
    cairo_rectangle(cr, c.l, c.t, 128, 128);
    cairo_clip(cr);
    // heavy wings and engine blocks
    art::SymPath(cr, cx, {{8, cy - 30}, {56 - i * 3, cy + 6}, {58 - i * 3, cy + 26}, {40, cy + 30}, {14, cy + 40}});
    Body(cr, cy - 30, cy + 40, art::Shade(pal.light, 0.75), pal.dark, 1.5);
    for (int s = -1; s <= 1; s += 2) {
      for (int t = 0; t < 2; ++t) {  // turrets
        double tx = cx + s * (24 + 16 * t), ty = cy + 8 + 6 * t;
        cairo_arc(cr, tx, ty, 6, 0, 2 * M_PI);
        Body(cr, ty - 6, ty + 6, pal.light, pal.dark, 1.2);
        art::FillRect(cr, tx - 1.5, ty - 14, 3, 10, Hex(0x60545C));
        Eye(cr, tx, ty, 2.2, t ? pal.lightB : pal.lightA);
      }
      art::RoundRect(cr, cx + s * 22 - 7, cy + 34, 14, 22, 4);
      Body(cr, cy + 34, cy + 56, pal.light, pal.dark, 1.2);
      Eye(cr, cx + s * 22, cy + 52, 3, pal.accent);
    }
    DrawCraft(cr, cx, cy - 6, 92, families[i], pal, 1);
    // armoured spine
    art::RoundRect(cr, cx - 6, cy + 8, 12, 40, 4);
    Body(cr, cy + 8, cy + 48, pal.light, pal.dark, 1.2);
    Eye(cr, cx, cy + 20, 3.2, pal.lightA);
    Eye(cr, cx, cy + 34, 3.2, pal.lightB);
    cairo_restore(cr);
  }
  const Rect b = p.At("bullet").rect, s = p.At("bulletStill").rect;
  DrawBullet(cr, b.l + 8, b.t + 8, Hex(0xFF3868), 2);
  DrawBullet(cr, s.l + 8, s.t + 8, Hex(0xB8F030), 0);
}

}  // namespace pics
