// The five bosses. Each body is drawn nose up in its cell, which is how the game stores them: the
// fight shows them turned half a circle, facing the player.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "PictureArt.h"
#include "PicturesShared.h"

namespace pics {
namespace {

using art::Col;
using art::Hex;

const Col kEdge = Hex(0x0C0A10);

struct BossPalette {
  Col light, mid, dark, accent, core;
};

void Plate(cairo_t* cr, double y0, double y1, const BossPalette& p, double shade = 1.0) {
  cairo_pattern_t* g = art::VGrad(y0, y1, art::Shade(p.light, shade), art::Shade(p.dark, shade));
  art::FillAndStroke(cr, g, kEdge, 2);
}

void Core(cairo_t* cr, double x, double y, double r, Col c) {
  cairo_arc(cr, x, y, r + 2.5, 0, 2 * M_PI);
  art::Set(cr, kEdge);
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.35, 0, x, y, r);
  Col hot = art::Mix(c, Hex(0xFFFFFF), 0.85);
  cairo_pattern_add_color_stop_rgb(g, 0, hot.r, hot.g, hot.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, c.r, c.g, c.b);
  Col d = art::Shade(c, 0.45);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Rect_(cairo_t* cr, double x, double y, double w, double h, double r) { art::RoundRect(cr, x, y, w, h, r); }

// A cannon pointing up with its muzzle at (x, y).
void Cannon(cairo_t* cr, double x, double y, double w, double len, const BossPalette& p) {
  Rect_(cr, x - w / 2, y, w, len, w * 0.3);
  Plate(cr, y, y + len, p, 0.9);
  art::FillRect(cr, x - w / 2 + 1.5, y + 1, w - 3, 3, p.accent);
}

// Panel seams across a plate.
void Seams(cairo_t* cr, double x0, double x1, double y0, double y1, int n, Col c) {
  for (int i = 1; i < n; ++i) {
    double y = y0 + (y1 - y0) * i / n;
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
  }
  art::Set(cr, c);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Vents(cairo_t* cr, double x, double y, int n, Col c) {
  for (int i = 0; i < n; ++i) art::FillRect(cr, x, y + i * 5, 14, 2.5, c);
}

void Boss1(cairo_t* cr, double ox, double oy) {
  const BossPalette p{Hex(0xD8B8B0), Hex(0x8C5C5C), Hex(0x3C1C24), Hex(0xFF5030), Hex(0xFF3020)};
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  // side pods
  for (int s = -1; s <= 1; s += 2) {
    art::SymPath(cr, 150 + s * 110, {{0, 138}, {16, 146}, {18, 228}, {0, 236}});
    Plate(cr, 138, 236, p, 0.85);
    Cannon(cr, 150 + s * 110, 128, 10, 20, p);
    Core(cr, 150 + s * 110, 214, 6, Hex(0x50B0FF));
    Seams(cr, 150 + s * 110 - 14, 150 + s * 110 + 14, 150, 200, 4, p.dark);
  }
  // main hull
  art::SymPath(cr, 150, {{40, 94}, {88, 110}, {94, 170}, {80, 220}, {50, 236}, {20, 240}});
  Plate(cr, 94, 240, p);
  art::SymPath(cr, 150, {{30, 120}, {62, 130}, {66, 180}, {40, 212}});
  Plate(cr, 120, 212, p, 0.75);
  // the three prongs, reaching for the player
  const double prongX[3] = {76, 150, 224}, prongW[3] = {26, 32, 26};
  for (int i = 0; i < 3; ++i) {
    art::SymPath(cr, prongX[i], {{0, 30}, {prongW[i] / 2 - 4, 40}, {prongW[i] / 2, 60}, {prongW[i] / 2 + 2, 100}});
    Plate(cr, 30, 100, p);
    cairo_move_to(cr, prongX[i], 40);
    cairo_line_to(cr, prongX[i], 96);
    art::Set(cr, p.accent);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Core(cr, prongX[i], 82, 5, p.accent);
  }
  for (int s = -1; s <= 1; s += 2) Vents(cr, 150 + s * 60 - 7, 180, 5, p.dark);
  Core(cr, 150, 158, 22, p.core);
  for (int s = -1; s <= 1; s += 2) Core(cr, 150 + s * 34, 130, 7, Hex(0xFFA040));
  // engine glow at the back
  for (int s = -1; s <= 1; s += 2) {
    Rect_(cr, 150 + s * 28 - 10, 232, 20, 22, 5);
    Plate(cr, 232, 254, p, 0.7);
    art::GlowDot(cr, 150 + s * 28, 256, 10, Hex(0xFF8040, 0.9));
  }
  cairo_restore(cr);
}

void Boss2(cairo_t* cr, double ox, double oy) {
  const BossPalette p{Hex(0xE0C890), Hex(0x9C7440), Hex(0x3C2814), Hex(0xFFC040), Hex(0xFF6020)};
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  // outer armour
  for (int s = -1; s <= 1; s += 2) {
    art::SymPath(cr, 150 + s * 107, {{0, 94}, {22, 110}, {24, 236}, {0, 246}});
    Plate(cr, 94, 246, p, 0.8);
    Seams(cr, 150 + s * 107 - 20, 150 + s * 107 + 20, 110, 236, 6, p.dark);
    Core(cr, 150 + s * 107, 120, 6, Hex(0x60C0FF));
  }
  // the two legs, claws at their tips
  for (int s = -1; s <= 1; s += 2) {
    const double x = 150 + s * 62;
    art::SymPath(cr, x, {{6, 20}, {18, 34}, {22, 120}, {20, 246}});
    Plate(cr, 20, 246, p);
    Seams(cr, x - 18, x + 18, 40, 240, 8, p.mid);
    Cannon(cr, x, 12, 14, 30, p);
    for (int j = 0; j < 3; ++j) Core(cr, x, 80 + 50 * j, 5, p.accent);
  }
  // body
  art::SymPath(cr, 150, {{20, 118}, {38, 130}, {40, 260}, {30, 296}});
  Plate(cr, 118, 296, p);
  Core(cr, 150, 170, 20, p.core);
  Vents(cr, 143, 210, 8, p.dark);
  art::SymPath(cr, 150, {{0, 100}, {10, 118}, {0, 126}});
  Plate(cr, 100, 126, p, 1.1);
  cairo_restore(cr);
}

void Boss3(cairo_t* cr, double ox, double oy) {
  const BossPalette p{Hex(0xB0E0D8), Hex(0x4C8C90), Hex(0x182C3C), Hex(0x60FFE0), Hex(0xD040FF)};
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  // long thin wing arms
  for (int s = -1; s <= 1; s += 2) {
    Rect_(cr, s < 0 ? 2 : 220, 182, 78, 16, 6);
    Plate(cr, 182, 198, p, 0.9);
    // rear pods
    art::SymPath(cr, 150 + s * 105, {{0, 232}, {22, 246}, {22, 270}, {0, 284}});
    Plate(cr, 232, 284, p);
    Core(cr, 150 + s * 105, 258, 7, p.accent);
    // forward fins
    art::SymPath(cr, 150 + s * 125, {{0, 62}, {14, 76}, {12, 92}, {0, 96}});
    Plate(cr, 62, 96, p);
    art::SymPath(cr, 150 + s * 94, {{0, 86}, {18, 100}, {16, 124}, {0, 128}});
    Plate(cr, 86, 128, p, 0.9);
    cairo_move_to(cr, 150 + s * 60, 150);
    cairo_line_to(cr, 150 + s * 125, 80);
    art::Set(cr, p.mid);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Core(cr, 150 + s * 76, 190, 6, p.core);
  }
  // body
  art::SymPath(cr, 150, {{18, 116}, {60, 136}, {76, 190}, {60, 240}, {22, 254}});
  Plate(cr, 116, 254, p);
  art::SymPath(cr, 150, {{10, 140}, {36, 156}, {42, 196}, {28, 228}});
  Plate(cr, 140, 228, p, 0.7);
  // the spine: a long lance down the middle
  art::SymPath(cr, 150, {{0, 0}, {3, 12}, {4, 120}});
  Plate(cr, 0, 120, p, 1.1);
  for (int j = 0; j < 4; ++j) Core(cr, 150, 30 + 24 * j, 3, p.accent);
  Core(cr, 150, 186, 18, p.core);
  cairo_restore(cr);
}

void Boss5(cairo_t* cr, double ox, double oy) {
  const BossPalette p{Hex(0xD0A0C8), Hex(0x7C4070), Hex(0x2C1028), Hex(0xFF4080), Hex(0xFF2040)};
  const Col energy = Hex(0xFF50B0), hot = Hex(0xFFD0F0);
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  const double cx = 150, cy = 160;
  // the vortex: a dark disc with glowing spiral arms turning about the heart
  cairo_arc(cr, cx, cy, 120, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 20, cx, cy, 120);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.08, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 0.7, 0.16, 0.05, 0.16);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.04, 0.10);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int arm = 0; arm < 6; ++arm) {
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      for (int k = 0; k <= 40; ++k) {
        const double u = k / 40.0, r = 30 + u * 82, a = arm * M_PI / 3 + u * 2.2;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
      }
      art::Set(cr, pass ? art::Alpha(hot, 0.9) : art::Alpha(energy, 0.55));
      cairo_set_line_width(cr, pass ? 1.4 : 5);
      cairo_stroke(cr);
    }
  }
  // an armoured outer ring of segments with glowing gaps
  for (int i = 0; i < 20; ++i) {
    const double a0 = i * M_PI / 10 + 0.03, a1 = (i + 1) * M_PI / 10 - 0.03;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 122, a0, a1);
    cairo_arc_negative(cr, cx, cy, 104, a1, a0);
    cairo_close_path(cr);
    Plate(cr, cy - 122, cy + 122, p, i % 2 ? 0.7 : 0.95);
    const double am = (a0 + a1) / 2;
    art::GlowDot(cr, cx + std::cos(am) * 113, cy + std::sin(am) * 113, 3.2, i % 2 ? Hex(0x60A0FF) : energy);
  }
  cairo_arc(cr, cx, cy, 103, 0, 2 * M_PI);
  art::Set(cr, art::Alpha(energy, 0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // five gun columns reaching toward the player, with energy conduits and fins
  const double colX[5] = {70, 107, 147, 188, 225}, colTop[5] = {40, 70, 40, 70, 40}, colW[5] = {30, 44, 36, 44, 30};
  for (int i = 0; i < 5; ++i) {
    const double hw = colW[i] / 2, top = colTop[i];
    if (i % 2 == 0) {  // swept fins on the long columns
      art::SymPath(cr, colX[i], {{hw, top + 40}, {hw + 7, top + 60}, {hw + 7, top + 110}, {hw, top + 120}});
      Plate(cr, top + 40, top + 120, p, 0.6);
    }
    art::SymPath(cr, colX[i], {{0, top - 4}, {hw - 6, top}, {hw, top + 14}, {hw, 250}});
    Plate(cr, top, 250, p, i % 2 ? 0.85 : 1.0);
    Seams(cr, colX[i] - hw, colX[i] + hw, top + 20, 240, 7, p.dark);
    // the conduit: a lit channel down the middle of the column
    art::FillRect(cr, colX[i] - 3, top + 30, 6, 250 - top - 40, Hex(0x2A0820));
    cairo_pattern_t* cg = art::VGrad(top + 30, 240, hot, art::Alpha(energy, 0.6));
    cairo_set_source(cr, cg);
    cairo_rectangle(cr, colX[i] - 1.5, top + 31, 3, 250 - top - 42);
    cairo_fill(cr);
    cairo_pattern_destroy(cg);
    Core(cr, colX[i], top + 20, i == 2 ? 9 : 6, i % 2 ? Hex(0x60A0FF) : p.accent);
  }
  // arcs of energy jumping between the columns
  for (int i = 0; i < 4; ++i) {
    const double xa = colX[i] + colW[i] / 2, xb = colX[i + 1] - colW[i + 1] / 2, y = 210 - (i % 2) * 26;
    cairo_new_path(cr);
    cairo_move_to(cr, xa, y);
    for (int k = 1; k < 4; ++k) cairo_line_to(cr, xa + (xb - xa) * k / 4.0, y + ((k % 2) ? -5 : 4));
    cairo_line_to(cr, xb, y);
    art::Set(cr, art::Alpha(energy, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    art::Set(cr, hot);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // the heart: an armoured socket, rings of light and a slit eye
  cairo_arc(cr, cx, 170, 40, 0, 2 * M_PI);
  Plate(cr, 130, 210, p, 0.9);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    art::FillRect(cr, cx + std::cos(a) * 34 - 2, 170 + std::sin(a) * 34 - 2, 4, 4, Hex(0xFFB0E0));
  }
  art::GlowDot(cr, cx, 170, 40, art::Alpha(energy, 0.8));
  Core(cr, cx, 170, 26, p.core);
  cairo_arc(cr, cx, 170, 18, 0, 2 * M_PI);
  art::Set(cr, art::Alpha(hot, 0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);  // the slit pupil, toward the player
  cairo_translate(cr, cx, 170);
  cairo_scale(cr, 0.28, 1);
  cairo_arc(cr, 0, 0, 15, 0, 2 * M_PI);
  cairo_restore(cr);
  art::Set(cr, Hex(0x3A0612));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Satellite(cairo_t* cr, double x, double y) {
  // an orbiting gun pod, seen from above (drawn unrotated)
  const BossPalette p{Hex(0xE0C0D8), Hex(0x8C4C80), Hex(0x301030), Hex(0xFF4080), Hex(0xFF2040)};
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x + 20, y + 20);
    cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
    art::SymPath(cr, 0, {{0, -19}, {5, -10}, {4, 0}});
    Plate(cr, -19, 0, p);
    cairo_restore(cr);
  }
  cairo_arc(cr, x + 20, y + 20, 11, 0, 2 * M_PI);
  Plate(cr, y + 9, y + 31, p);
  Core(cr, x + 20, y + 20, 6, p.core);
}

}  // namespace

void DrawBosses(art::Canvas& cv, const Picture& pic) {
  cairo_t* cr = cv.cr;
  auto clipTo = [&](const char* name) {
    const Rect c = pic.At(name).rect;
    cairo_save(cr);
    cairo_rectangle(cr, c.l, c.t, c.w(), c.h());
    cairo_clip(cr);
    return c;
  };
  Rect c = clipTo("boss1");
  Boss1(cr, c.l, c.t);
  cairo_restore(cr);
  c = clipTo("boss2");
  Boss2(cr, c.l, c.t);
  cairo_restore(cr);
  c = clipTo("boss3");
  Boss3(cr, c.l, c.t);
  cairo_restore(cr);
  c = clipTo("boss5");
  Boss5(cr, c.l, c.t);
  cairo_restore(cr);
  // boss 4: the rival, flying the ship the player did not choose
  const char* bank[3] = {"Right", "Level", "Left"};
  for (int v = 0; v < 2; ++v)
    for (int k = 0; k < 3; ++k) {
      c = clipTo(("boss4ship" + std::to_string(v) + bank[k]).c_str());
      // frames in columns 0/1/2 lean left/level/right as stored, like the player's own frames
      DrawRivalShip(cr, c.l + 50, c.t + 42, 1.38, v == 0 ? 1 : 0, k - 1);
      cairo_restore(cr);
    }
  c = pic.At("satellite").rect;
  Satellite(cr, c.l, c.t);
  // bullets: every one has a dark outline and a bright warm body (see DrawBullet)
  c = pic.At("bullet1").rect;  // bosses 1, 3 and 4; boss 3 fills the screen with it
  DrawBullet(cr, c.l + 8, c.t + 8, Hex(0xFFA018), 0);
  c = pic.At("bullet1Cross").rect;
  DrawBullet(cr, c.l + 8, c.t + 8, Hex(0xFF4830), 2);
  c = pic.At("bullet1Twin").rect;
  DrawBullet(cr, c.l + 8, c.t + 8, Hex(0xFF50D0), 1);
  c = pic.At("bullet2").rect;
  DrawBullet(cr, c.l + 8, c.t + 8, Hex(0xFF50E8), 0);
  c = pic.At("bullet2Pair").rect;  // kept within rows 300-314: the last row belongs to boss 5's bullet
  cairo_save(cr);
  cairo_rectangle(cr, c.l, c.t, 16, 15);
  cairo_clip(cr);
  cairo_translate(cr, c.l + 8, c.t + 7.5);
  cairo_scale(cr, 0.92, 0.92);
  DrawBullet(cr, 0, 0, Hex(0xC0F030), 0);
  cairo_restore(cr);
  // The two pointed bullets: a dark outline, then a hot body from a white tip to a coloured tail.
  auto pointed = [&](const Rect& r, double top, const std::vector<std::pair<double, double>>& half, double inset,
                     Col tail) {
    const double cx = r.l + r.w() / 2.0;
    std::vector<std::pair<double, double>> outer, inner;
    for (const auto& [dx, y] : half) outer.push_back({dx, top + y});
    const double mid = top + (half.front().second + half.back().second) / 2;
    for (const auto& [dx, y] : half) {
      const double iy = top + y + (y < (mid - top) ? inset * 1.6 : -inset);
      inner.push_back({std::max(0.0, dx - inset), iy});
    }
    art::SymPath(cr, cx, outer);
    art::Set(cr, Hex(0x120810));
    cairo_fill(cr);
    art::SymPath(cr, cx, inner);
    cairo_pattern_t* g = art::VGrad(top + half.front().second, top + half.back().second, Hex(0xFFFCF0), tail);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.92, 0.5);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  };
  c = pic.At("needle").rect;  // boss 4's needles
  pointed(c, c.t, {{0, 0.3}, {2.4, 6}, {4.6, 16}, {4.6, 30}, {2.6, 35.7}}, 1.15, Hex(0xFF9820));
  c = pic.At("bullet5").rect;  // boss 5: rows 316-329 only (row 315 is shared)
  pointed(c, c.t + 1, {{0, 0.2}, {2.2, 3.5}, {3.7, 8}, {3.4, 12}, {1.6, 13.8}}, 1.0, Hex(0xFFB828));
}

}  // namespace pics
