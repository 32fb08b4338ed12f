// The player's ships, jet flames, shot, bomb veil, sword options, blast rings, lock markers and explosions.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PictureArt.h"
#include "PicturesShared.h"

namespace pics {
namespace {

using art::Col;
using art::Hex;

// Colours DrawShipBody picks by role: the two ends of every hull gradient, the accent used for
// stripes, gun tips and the top of the fin gradient, the dark end of the fin and canopy gradients,
// and the canopy highlight.
struct ShipPalette {
  Col hullLight, hullDark, accent, accentDark, canopy, engine;
};

// Per-thread flag that makes PaletteOf ignore both ship and trance. DrawRivalShip raises it only
// for the span of one DrawPlayerShip call, so every other caller gets the player's colours.
thread_local bool gRival = false;  // set while the stage 4 boss borrows a ship shape

// Returns the colour set for a ship index, and any ship other than 0 gets the second set. Trance
// swaps both accents, lightens the hull toward white and turns the canopy white, so the aura and
// the body change together.
ShipPalette PaletteOf(int ship, bool trance) {
  ShipPalette p;
  // The rival colours return straight away, so trance never alters them.
  if (gRival)
    return ship == 0 ? ShipPalette{Hex(0xC8A8B0), Hex(0x3C1C28), Hex(0xFF3040), Hex(0x901020), Hex(0xFF8090),
                                   Hex(0xFF5060)}
                     : ShipPalette{Hex(0xB8A0A8), Hex(0x301820), Hex(0xFF2050), Hex(0x801030), Hex(0xFF90A0),
                                   Hex(0xFF5060)};
  if (ship == 0) {  // the first ship: silver-blue interceptor
    p = {Hex(0xDCE6F4), Hex(0x4E5C7C), Hex(0x3CD8FF), Hex(0x1A5C9C), Hex(0x9CF0FF), Hex(0x7CE8FF)};
  } else {  // the second ship: gunmetal and amber heavy fighter
    p = {Hex(0xE8DCCC), Hex(0x5C4C4C), Hex(0xFFA030), Hex(0x9C4A14), Hex(0xFFE0A0), Hex(0xFFB050)};
  }
  if (trance) {
    p.accent = ship == 0 ? Hex(0xFF60E0) : Hex(0xFFE040);
    p.accentDark = ship == 0 ? Hex(0x9C2090) : Hex(0xC06010);
    p.hullLight = art::Mix(p.hullLight, Hex(0xFFFFFF), 0.5);
    p.canopy = Hex(0xFFFFFF);
  }
  return p;
}

// Exhaust x offsets (from the centre, at scale 1) of each ship and bank.
void Exhausts(int ship, int bank, double xs[2]) {
  // These offsets must match the engine pods DrawShipBody draws under the same bank transform:
  // shift first, then squeeze. Ship 0 level gives {-7.5, 7.5}. Bank 1 gives {-2 - 7.5*0.78, -2 +
  // 7.5*0.78} = {-7.85, 3.85}. Bank -1 shifts right instead and gives {-3.85, 7.85}, because the
  // squeeze ignores the sign.
  const double spread = ship == 0 ? 7.5 : 10.5;
  const double squeeze = bank ? 0.78 : 1.0, shift = bank * -2.0;
  xs[0] = shift - spread * squeeze;
  xs[1] = shift + spread * squeeze;
}

}  // namespace

namespace {
// Declared ahead so DrawPlayerShip can call it; the definition follows DrawRivalShip.
void DrawShipBody(cairo_t* cr, double cx, double cy, double scale, int ship, int bank, bool trance);
}

// Draws one ship centred at (cx, cy) and scaled by scale, with bank -1, 0 or 1 as DrawJiki passes
// it. Without trance this is just DrawShipBody; with trance the aura is built from the body's own
// silhouette.
void DrawPlayerShip(cairo_t* cr, double cx, double cy, double scale, int ship, int bank, bool trance) {
  if (trance) {
    // an energy aura hugging the silhouette
    const ShipPalette pal = PaletteOf(ship, true);
    // The body is rendered once into a group, so one pattern serves both as the stamp for the aura
    // and as the final image, and nothing reaches the target yet.
    cairo_push_group(cr);
    DrawShipBody(cr, cx, cy, scale, ship, bank, true);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    // Offsets grow with the ship. At scale 1 the outer copies sit 3.2 units out and the inner
    // copies 1.7 units out, 30 degrees apart (k * pi/6).
    const double rings[2] = {3.2 * scale, 1.7 * scale};
    for (int ring = 0; ring < 2; ++ring)
      for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        cairo_save(cr);
        cairo_translate(cr, std::cos(a) * rings[ring], std::sin(a) * rings[ring]);
        // The outer ring goes first in the translucent accent and the inner ring over it in a
        // lighter accent, so the halo brightens toward the hull.
        art::Set(cr, ring ? art::Mix(pal.accent, Hex(0xFFFFFF), 0.5) : art::Alpha(pal.accent, 0.8));
        // cairo_mask paints the current colour through the body's alpha, giving a shifted copy of
        // the silhouette in one solid colour.
        cairo_mask(cr, shape);
        cairo_restore(cr);
      }
    // The unshifted body goes on top and covers the middle of every stamped copy, so only a rim of
    // each shows.
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    // The popped group pattern belongs to this function and is released after its last use.
    cairo_pattern_destroy(shape);
  } else {
    DrawShipBody(cr, cx, cy, scale, ship, bank, false);
  }
}

void DrawRivalShip(cairo_t* cr, double cx, double cy, double scale, int ship, int bank) {
  // The flag must come down after the call, because PaletteOf reads it inside DrawShipBody. Trance
  // is forced off, so the aura path never runs for the rival.
  gRival = true;
  DrawPlayerShip(cr, cx, cy, scale, ship, bank, false);
  gRival = false;
}

namespace {
// Draws in ship units, about x -28..28 and y -30..18, with the nose toward negative y. Parts are
// layered back to front: wings, stripes and guns, fuselage, engine pods, fins, then canopy. Later
// fills cover earlier ones, so reordering the steps changes the seams of the silhouette.
void DrawShipBody(cairo_t* cr, double cx, double cy, double scale, int ship, int bank, bool trance) {
  const ShipPalette pal = PaletteOf(ship, trance);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // banking squeezes the ship toward the turn
  cairo_translate(cr, bank * -2.0, 0);
  // After the shift, any nonzero bank squeezes x to 78%, so x maps to bank*-2 + 0.78*x. Exhausts
  // applies the same mapping to place the flames.
  cairo_scale(cr, bank ? 0.78 : 1.0, 1.0);
  const Col edge = Hex(0x0C0E16);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Fills and outlines the current path with a vertical gradient from y0 to y1, the part's own top
  // and bottom, and strokes it in the edge colour at width lw. The pattern is handed to
  // art::FillAndStroke and is not destroyed here.
  auto fillShape = [&](Col top, Col bottom, double y0, double y1, double lw) {
    cairo_pattern_t* g = art::VGrad(y0, y1, top, bottom);
    art::FillAndStroke(cr, g, edge, lw);
  };
  if (ship == 0) {
    // swept wings
    art::SymPath(cr, 0, {{3, -8}, {26, 10}, {28, 15}, {24, 17}, {10, 12}, {6, 16}});
    fillShape(pal.hullLight, pal.hullDark, -8, 17, 1.2);
    // wing accents
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, s * 9, 2);
      cairo_line_to(cr, s * 25, 12);
      art::Set(cr, pal.accent);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      // front guns
      art::RoundRect(cr, s * 17 - 2, -21, 4, 22, 1.5);
      fillShape(Hex(0xB8C2D4), Hex(0x505C74), -21, 1, 1);
      // A small accent square caps the muzzle at the gun's top end.
      art::FillRect(cr, s * 17 - 1, -21, 2, 3, pal.accent);
    }
    // fuselage
    art::SymPath(cr, 0, {{0, -30}, {3, -22}, {6, -6}, {8, 8}, {9, 14}, {7, 16}});
    fillShape(pal.hullLight, pal.hullDark, -30, 16, 1.2);
    // engine pods
    for (int s = -1; s <= 1; s += 2) {
      art::RoundRect(cr, s * 7.5 - 3.5, 6, 7, 12, 2.5);
      fillShape(Hex(0xA0AABC), Hex(0x30384C), 6, 18, 1);
    }
    // tail fins
    art::SymPath(cr, 0, {{0, 4}, {1.5, 4}, {4, 14}, {1, 14}});
    fillShape(pal.accent, pal.accentDark, 4, 14, 0.8);
  } else {
    // forward-swept heavy wings with wingtip pods
    art::SymPath(cr, 0, {{4, -2}, {20, -10}, {27, -9}, {27, 8}, {22, 14}, {12, 12}, {8, 18}});
    fillShape(pal.hullLight, pal.hullDark, -10, 18, 1.2);
    for (int s = -1; s <= 1; s += 2) {
      art::RoundRect(cr, s * 24 - 3, -16, 6, 22, 2.5);
      fillShape(Hex(0xB0A49C), Hex(0x403434), -16, 6, 1);
      art::FillRect(cr, s * 24 - 1.5, -17, 3, 3, pal.accent);
      cairo_move_to(cr, s * 6, 6);
      cairo_line_to(cr, s * 20, -4);
      art::Set(cr, pal.accent);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // front guns
      art::RoundRect(cr, s * 16 - 2, -22, 4, 20, 1.5);
      fillShape(Hex(0xC8BCB0), Hex(0x54464A), -22, -2, 1);
      art::FillRect(cr, s * 16 - 1, -22, 2, 3, pal.accent);
    }
    art::SymPath(cr, 0, {{0, -29}, {4, -24}, {7, -10}, {10, 6}, {12, 14}, {9, 18}});
    fillShape(pal.hullLight, pal.hullDark, -29, 18, 1.2);
    for (int s = -1; s <= 1; s += 2) {
      art::RoundRect(cr, s * 10.5 - 3.5, 6, 7, 12, 2.5);
      fillShape(Hex(0xB4A8A0), Hex(0x3C3030), 6, 18, 1);
    }
    art::SymPath(cr, 0, {{0, -4}, {2, -4}, {3, 10}, {0, 12}});
    fillShape(pal.accent, pal.accentDark, -4, 12, 0.8);
  }
  // canopy
  cairo_save(cr);
  // The circle is scaled 2.2 times vertically inside its own save/restore. The path keeps the
  // ellipse (half-height 3.2*2.2 = 7.04 around y -13), but the stroke comes after the restore, so
  // its width is not stretched.
  cairo_translate(cr, 0, -13);
  cairo_scale(cr, 1, 2.2);
  cairo_arc(cr, 0, 0, 3.2, 0, 2 * M_PI);
  cairo_restore(cr);
  // The gradient spans y -20 to -6, about the ellipse's extent of -20.04 to -5.96.
  cairo_pattern_t* g = art::VGrad(-20, -6, pal.canopy, pal.accentDark);
  art::FillAndStroke(cr, g, edge, 1);
  art::FillRect(cr, -0.8, -18, 1.6, 4, Hex(0xFFFFFF, 0.8));
  // Ends the ship transform, bank squeeze included.
  cairo_restore(cr);
  // the heart: the one spot that a bullet must touch
  cairo_save(cr);
  // The heart uses only translate and scale, with no bank shift or squeeze, so it stays exactly at
  // (cx, cy) whichever way the ship banks.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // In trance the glow switches to white.
  art::GlowDot(cr, 0, 0, 5, art::Alpha(trance ? Hex(0xFFFFFF) : Hex(0xFF5080), 0.9));
  cairo_arc(cr, 0, 0, 2.2, 0, 2 * M_PI);
  art::Set(cr, Hex(0xFFF0F4));
  cairo_fill(cr);
  cairo_restore(cr);
}

// One jet flame from an exhaust at (x, y), pointing down.
void Flame(cairo_t* cr, double x, double y, double len, double width, Col outer, Col inner) {
  // Two nested teardrops meet in a point len below (x, y). The outer one, 2*width wide at the
  // exhaust, fades along its length to a darker, half-transparent outer colour. The core is 55% as
  // long and as wide, in flat inner. Example: len 17 and width 3.9 give a core 9.35 long with
  // half-width 2.145.
  cairo_save(cr);
  // Starts a clean path, so nothing the caller left behind gets filled with the flame.
  cairo_new_path(cr);
  cairo_move_to(cr, x - width, y);
  cairo_curve_to(cr, x - width, y + len * 0.4, x - width * 0.3, y + len * 0.8, x, y + len);
  cairo_curve_to(cr, x + width * 0.3, y + len * 0.8, x + width, y + len * 0.4, x + width, y);
  cairo_close_path(cr);
  cairo_pattern_t* g = art::VGrad(y, y + len, outer, art::Alpha(art::Shade(outer, 0.6), 0.5));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const double il = len * 0.55, iw = width * 0.55;
  cairo_move_to(cr, x - iw, y);
  cairo_curve_to(cr, x - iw, y + il * 0.5, x - iw * 0.3, y + il * 0.8, x, y + il);
  cairo_curve_to(cr, x + iw * 0.3, y + il * 0.8, x + iw, y + il * 0.5, x + iw, y);
  cairo_close_path(cr);
  art::Set(cr, inner);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Fills 36 cells: 2 ships by 6 rows by 3 animation frames, named like flame0Up0 or
// flame1DownLeft2. Each cell gets both exhausts of its ship.
void DrawFlames(cairo_t* cr, const Picture& p) {
  const char* rowName[6] = {"Up", "Right", "Left", "Down", "DownRight", "DownLeft"};
  // Right rows use bank 1 and Left rows bank -1, the same banks DrawJiki gives its Right and Left
  // cells, so the flames line up with the matching ship pictures.
  const int rowBank[6] = {0, 1, -1, 0, 1, -1};
  // Length per frame. The middle frame is also 0.3 wider, so the three frames flicker.
  const double lengths[3] = {14.5, 17, 15.5};
  for (int ship = 0; ship < 2; ++ship)
    for (int r = 0; r < 6; ++r)
      for (int k = 0; k < 3; ++k) {
        const Rect c = p.At("flame" + std::to_string(ship) + rowName[r] + std::to_string(k)).rect;
        double xs[2];
        Exhausts(ship, rowBank[r], xs);
        // Rows 3 to 5, the Down rows, get shorter flames: frame 1 there is 0.55 * 17 = 9.35
        // instead of 17.
        const bool down = r >= 3;
        const double len = (down ? 0.55 : 1.0) * lengths[k];
        const Col outer = ship == 0 ? Hex(0x3090FF, 0.9) : Hex(0xFF6020, 0.9);
        const Col inner = ship == 0 ? Hex(0xD8FCFF) : Hex(0xFFF0B0);
        for (int e = 0; e < 2; ++e) {
          // The ship sits at cell offset (32, 32) at scale 1, as in DrawJiki, and the flames start
          // 15 units below that centre.
          const double x = c.l + 32 + xs[e], y = c.t + 32 + 15;
          Flame(cr, x, y, len, (ship == 0 ? 3.6 : 4.0) + 0.3 * (k == 1), outer, inner);
        }
      }
}

}  // namespace

// Fills the player-ship picture. First come 12 ship cells (two ships, normal and trance, three
// banks), each clipped to its own rectangle. Then come the flame cells, the shot and the bomb
// veil.
void DrawJiki(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  const char* bank[3] = {"Left", "Level", "Right"};
  for (int ship = 0; ship < 2; ++ship)
    for (int tr = 0; tr < 2; ++tr)
      for (int k = 0; k < 3; ++k) {
        // Cell names join the ship index, an optional Trance and the bank, e.g. ship1TranceRight.
        const Rect c = p.At("ship" + std::to_string(ship) + (tr ? "Trance" : "") + bank[k]).rect;
        cairo_save(cr);
        cairo_rectangle(cr, c.l, c.t, c.w(), c.h());
        // Clipping keeps the trance aura and any overhanging wing out of neighbouring cells.
        cairo_clip(cr);
        // k - 1 turns Left, Level and Right into banks -1, 0 and 1.
        DrawPlayerShip(cr, c.l + 32, c.t + 32, 1.0, ship, k - 1, tr == 1);
        cairo_restore(cr);
      }
  DrawFlames(cr, p);
  // the shot: a twin-edged plasma bolt, symmetric so the spread's tilt reads either way
  {
    const Rect s = p.At("shot").rect;
    // The bolt's axis is 9 px from the cell's left edge. The y values in both paths are absolute,
    // measured from the cell's top and bottom.
    const double cx = s.l + 9;
    cairo_save(cr);
    // The outer body is widest 16 px down and ends in points half a pixel inside the top and
    // bottom edges.
    art::SymPath(cr, cx, {{0, s.t + 0.5}, {4, s.t + 6}, {5.5, s.t + 16}, {4, s.t + 27}, {0, s.b - 0.5}});
    cairo_pattern_t* g = art::VGrad(s.t, s.b, Hex(0xB0F8FF), Hex(0x2A60FF));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A white core inside the upper part, ending 26 px down.
    art::SymPath(cr, cx, {{0, s.t + 3}, {2, s.t + 8}, {2.5, s.t + 17}, {0, s.t + 26}});
    art::Set(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    // Two side marks, each 2 by 8 px, 1 px in from each side edge.
    art::FillRect(cr, s.l + 1, s.t + 12, 2, 8, Hex(0x60C0FF));
    art::FillRect(cr, s.r - 3, s.t + 12, 2, 8, Hex(0x60C0FF));
    cairo_restore(cr);
  }
  // the bomb veil: a pale, soft gradient with no dark pixel
  {
    const Rect b = p.At("bombFlash").rect;
    // Radial gradient from radius 4 to 62 around (50, 36) in the cell. cairo pads gradients by
    // default, so outside 62 the outer stop's colour carries on, and both stops are near white.
    cairo_pattern_t* g = cairo_pattern_create_radial(b.l + 50, b.t + 36, 4, b.l + 50, b.t + 36, 62);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.92, 1.0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, b.l, b.t, b.w(), b.h());
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// --- sword options ---------------------------------------------------------------------------------

namespace {

// Colours for one option set: the blade fill and its spine, the sweep trail, the two ends of the
// pod gradient and the pod's glow. crescent picks the curved blade outline over the straight
// pointed one.
struct BladeStyle {
  Col blade, bladeCore, trail, pod, podDark, light;
  bool crescent;
};

// Cell angles are measured from straight up, clockwise; cairo's from +x.
double Cairo(double a) { return a - M_PI / 2; }

// The sweep of a cut: a crescent behind the blade, from a deep tail to a bright leading edge, its
// outer arc traced by a white-hot rim that thickens toward the blade.
void CutArc(cairo_t* cr, double px, double py, double tail, double lead, double R, double fade,
            const BladeStyle& st) {
  // The sweep is built from 28 wedge slices between the cell angles tail and lead. Each slice lies
  // between radius R and R minus width(u), where u is 0 at the tail and 1 at the lead. width grows
  // as sqrt(u) up to 0.56 R at the blade and is never under 1.5. With R 73, the slice halfway
  // along is 0.56*73*0.707 ≈ 28.9 deep.
  const Col deep = art::Shade(st.trail, 0.55), edge = art::Mix(st.bladeCore, Hex(0xFFFFFF), 0.5);
  const Col fore = art::Mix(st.blade, Hex(0xFFFFFF), 0.25);
  const int steps = 28;
  auto width = [&](double u) { return R * 0.56 * std::sqrt(u); };
  for (int i = 0; i < steps; ++i) {
    const double u0 = double(i) / steps, u1 = double(i + 1) / steps;
    // The 0.004 rad overlap on each slice's far end covers antialiasing seams between neighbouring
    // slices.
    const double a0 = tail + (lead - tail) * u0, a1 = tail + (lead - tail) * u1 + 0.004;
    cairo_new_path(cr);
    cairo_arc(cr, px, py, R, Cairo(a0), Cairo(a1));
    cairo_arc_negative(cr, px, py, R - std::max(1.5, width(u1)), Cairo(a1), Cairo(a0));
    cairo_close_path(cr);
    // fade scales the colour position. With fade 1 the last slice has u ≈ 0.98 and a mix amount of
    // 0.95 toward fore. With fade 0.78 it stops near 0.77, a mix of only about 0.41, so late
    // frames look dimmer.
    const double u = (u0 + u1) / 2 * fade;
    const Col c = u < 0.6 ? art::Mix(deep, st.trail, u / 0.6) : art::Mix(st.trail, fore, (u - 0.6) / 0.4);
    // darker toward the pivot, lighter toward the cutting edge
    const Col in = art::Shade(c, 0.6), out = art::Mix(c, Hex(0xFFFFFF), 0.35);
    // Each slice gets its own radial gradient about the pod, from R*0.4 out to R, dark inside and
    // light at the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(px, py, R * 0.4, px, py, R);
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // streaks of motion inside the sweep
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double streak[4][2] = {{0.6, 0.4}, {0.7, 0.2}, {0.8, 0.5}, {0.9, 0.1}};
  for (const auto& sk : streak) {
    const double r = R * sk[0];
    double from = tail + (lead - tail) * sk[1];
    // a streak starts where the crescent is already wide enough to hold it
    while (R - width((from - tail) / (lead - tail)) > r - 1 && from < lead) from += 0.02;
    if (from >= lead - 0.05) continue;
    cairo_new_path(cr);
    cairo_arc(cr, px, py, r, Cairo(from), Cairo(lead - 0.03));
    art::Set(cr, art::Mix(st.trail, Hex(0xFFFFFF), 0.35 * fade));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  // the bright cutting edge along the outer arc
  for (int i = 0; i < steps; ++i) {
    const double u0 = double(i) / steps, u1 = double(i + 1) / steps;
    cairo_new_path(cr);
    cairo_arc(cr, px, py, R - 1.4, Cairo(tail + (lead - tail) * u0), Cairo(tail + (lead - tail) * u1 + 0.01));
    // The rim's colour and width both grow with u1, the width from 0.8 + 2.6/28 ≈ 0.89 at the tail
    // to 3.4 at the blade.
    art::Set(cr, art::Mix(st.trail, edge, std::min(1.0, (0.3 + u1) * fade)));
    cairo_set_line_width(cr, 0.8 + 2.6 * u1);
    cairo_stroke(cr);
  }
  // Puts back the butt cap that the streaks changed.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// One frame of the left option; the right option is its mirror image.
void DrawOptionFrame(cairo_t* cr, double ox, double oy, int frame, const BladeStyle& st) {
  // pose: pod position, blade angle (0 up, negative toward the outside), blade length
  double px, py, ang, len, width;
  // Poses frames 0-12 of the left option in cell coordinates, with the pod near x 16-35 and y
  // 98-100, then moves everything by (ox, oy). Frame 0 rests, 1-5 wind up, 6-11 cut, and any later
  // frame settles. Only cutting frames call CutArc, and it draws first, so the blade and pod lie
  // over the sweep.
  double tail = 0, fade = 1;
  bool cutting = false;
  if (frame == 0) {
    px = 16, py = 100, ang = 0, len = 18, width = 5;
  } else if (frame <= 5) {  // wind-up: the blade grows and is raised outward
    // Linear in t. Frame 3 gives t 0.6: pod at (23.2, 98.8), angle -0.36, length 48, width 6.5.
    const double t = frame / 5.0;
    px = 16 + 12 * t, py = 100 - 2 * t, ang = -0.6 * t, len = 18 + 50 * t, width = 5 + 2.5 * t;
  } else if (frame <= 11) {  // the cut sweeps over the ship, leaving its arc behind
    const int k = frame - 6;
    len = 68;
    // For each cut frame: the blade angle (leads), how far the sweep trails behind it (trails) and
    // the sweep's fade.
    const double leads[6] = {-0.06, 0.2, 0.42, 0.6, 0.76, 0.88};
    const double trails[6] = {0.6, 0.85, 1.0, 1.0, 0.95, 0.85};
    const double fades[6] = {1, 1, 1, 1, 0.9, 0.78};
    px = 29 + 1.2 * k, py = 98;
    ang = leads[k];
    // the sweep tapers to its tail inside the cell rather than being cut off by its left edge
    tail = std::max(ang - trails[k], -std::asin((px - 2) / (len + 5)));
    fade = fades[k];
    width = 7.5;
    cutting = true;
  } else {  // settling back
    px = 20, py = 100, ang = 0.2, len = 30, width = 5;
  }
  // Cell offsets are added only now, so the pose and the tail limit above stay in cell
  // coordinates.
  px += ox, py += oy;
  cairo_save(cr);
  if (cutting) CutArc(cr, px, py, tail, ang, len + 5, fade, st);
  // the blade: broad, with a dark edge and a white-hot spine
  cairo_save(cr);
  cairo_translate(cr, px, py);
  // With y pointing down, cairo's positive rotation is clockwise, which matches the cell angle
  // convention. The blade is built along negative y.
  cairo_rotate(cr, ang);
  const double hw = width / 2;
  cairo_new_path(cr);
  if (st.crescent) {
    cairo_move_to(cr, -hw, -4);
    cairo_curve_to(cr, -hw - 5, -len * 0.4, -hw - 3, -len * 0.8, 2, -len);
    cairo_curve_to(cr, hw * 0.4, -len * 0.7, hw, -len * 0.35, hw, -4);
  } else {
    cairo_move_to(cr, -hw, -5);
    cairo_line_to(cr, -hw * 0.8, -len + 9);
    cairo_line_to(cr, 0, -len);
    cairo_line_to(cr, hw * 0.8, -len + 9);
    cairo_line_to(cr, hw, -5);
  }
  cairo_close_path(cr);
  // Horizontal gradient across the blade's width, from the blade colour to a lighter mix.
  cairo_pattern_t* bg = art::HGrad(-hw, hw, st.blade, art::Mix(st.blade, Hex(0xFFFFFF), 0.4));
  art::FillAndStroke(cr, bg, Hex(0x0C0E16), 1);
  // The spine runs from 6 units out from the pod to 6 short of the tip, at a width of at least
  // 1.6.
  cairo_move_to(cr, st.crescent ? -hw * 0.5 : 0, -6);
  cairo_line_to(cr, st.crescent ? 0 : 0, -len + 6);
  art::Set(cr, st.bladeCore);
  cairo_set_line_width(cr, std::max(1.6, width * 0.32));
  cairo_stroke(cr);
  cairo_restore(cr);
  // the pod
  cairo_save(cr);
  cairo_translate(cr, px, py);
  // The pod turns only 30% as far as the blade.
  cairo_rotate(cr, ang * 0.3);
  art::SymPath(cr, 0, {{0, -9}, {6, -3}, {7, 5}, {3, 10}});
  cairo_pattern_t* g = art::VGrad(-9, 10, st.pod, st.podDark);
  art::FillAndStroke(cr, g, Hex(0x0C0E16), 1);
  art::GlowDot(cr, 0, 0, 5, st.light);
  cairo_arc(cr, 0, 0, 1.8, 0, 2 * M_PI);
  art::Set(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}

// Draws all 13 frames into left0..left12 and right0..right12, each clipped to 128 by 128 from the
// cell's top-left. Right cells reuse the left pose under a mirror: translating to the cell's right
// edge and scaling x by -1 maps local x 0..128 onto the cell from right to left, so ox and oy are
// zero there.
void DrawOptions(art::Canvas& cv, const Picture& p, const BladeStyle& st) {
  cairo_t* cr = cv.cr;
  for (int i = 0; i < 13; ++i) {
    const Rect l = p.At("left" + std::to_string(i)).rect;
    cairo_save(cr);
    cairo_rectangle(cr, l.l, l.t, 128, 128);
    cairo_clip(cr);
    DrawOptionFrame(cr, l.l, l.t, i, st);
    cairo_restore(cr);
    const Rect r = p.At("right" + std::to_string(i)).rect;
    cairo_save(cr);
    cairo_rectangle(cr, r.l, r.t, 128, 128);
    cairo_clip(cr);
    cairo_translate(cr, r.l + 128, r.t);
    cairo_scale(cr, -1, 1);
    DrawOptionFrame(cr, 0, 0, i, st);
    cairo_restore(cr);
  }
}

}  // namespace

// The two option sets differ only in colours and in crescent: straight blades here, crescent
// blades in DrawBit2.
void DrawBit(art::Canvas& cv, const Picture& p) {
  DrawOptions(cv, p,
              {Hex(0x60E8FF), Hex(0xF0FFFF), Hex(0x40B0FF), Hex(0xC8D4E8), Hex(0x3C4A68), Hex(0x40E0FF), false});
}

void DrawBit2(art::Canvas& cv, const Picture& p) {
  DrawOptions(cv, p,
              {Hex(0xFFB040), Hex(0xFFF6D0), Hex(0xFF7020), Hex(0xE8D8C4), Hex(0x5C4440), Hex(0xFF9030), true});
}

// --- blast rings and lock markers ----------------------------------------------------------------

namespace {

// Three wide translucent strokes (width + 9, + 6 and + 3, each at alpha 0.22) overlap, so the glow
// grows denser toward the ring. Then comes a solid ring at width, then a core 0.35 as wide mixed
// toward white.
void Ring(cairo_t* cr, double cx, double cy, double r, double width, Col c) {
  for (int i = 3; i >= 1; --i) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    art::Set(cr, art::Alpha(c, 0.22));
    cairo_set_line_width(cr, width + 3 * i);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  art::Set(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  art::Set(cr, art::Mix(c, Hex(0xFFFFFF), 0.65));
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
}

}  // namespace

void DrawBlast(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  const Col A = Hex(0xFF3C3C), B = Hex(0x3CA0FF), C = Hex(0x40FF70);
  // two marks the combined rings, whose outer and inner colours differ.
  struct { const char* name; Col outer; Col inner; bool two; } rings[6] = {
      {"ringA", A, A, false}, {"ringB", B, B, false}, {"ringC", C, C, false},
      {"ringAB", A, B, true}, {"ringAC", A, C, true}, {"ringBC", B, C, true}};
  for (const auto& r : rings) {
    const Rect c = p.At(r.name).rect;
    // Cells are 128 wide, hence the centre at +64. Single rings get radius 54 plus a thin echo at
    // 44; combined rings stack the outer at 55 and the inner at 45, also 10 px apart.
    const double cx = c.l + 64, cy = c.t + 64;
    if (r.two) {
      Ring(cr, cx, cy, 55, 4.5, r.outer);
      Ring(cr, cx, cy, 45, 4.5, r.inner);
    } else {
      Ring(cr, cx, cy, 54, 5.5, r.outer);
      // faint inner echo
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, 44, 0, 2 * M_PI);
      art::Set(cr, art::Alpha(r.outer, 0.5));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
}

void DrawLock(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  // The square cap stays set on the context for everything drawn with it afterwards.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  {  // ready to detonate: a full red reticle
    const Rect c = p.At("lockReady").rect;
    const double cx = c.l + 32, cy = c.t + 32;
    const Col red = Hex(0xFF3048), hot = Hex(0xFFB0B8);
    // Pass 0 strokes a wide red base at width 4. Pass 1 redraws the same circle and arms at width
    // 1.4 in the hot colour on top, which gives a lit core.
    for (int pass = 0; pass < 2; ++pass) {
      art::Set(cr, pass ? hot : red);
      cairo_set_line_width(cr, pass ? 1.4 : 4);
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
      cairo_stroke(cr);
      for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2;
        // Each arm runs from 30 to 14 units from the centre and leaves the middle open.
        cairo_move_to(cr, cx + std::cos(a) * 30, cy + std::sin(a) * 30);
        cairo_line_to(cr, cx + std::cos(a) * 14, cy + std::sin(a) * 14);
      }
      cairo_stroke(cr);
    }
    for (int k = 0; k < 4; ++k) {  // corner ticks
      // Bit 0 of k picks the left or right side and bit 1 the top or bottom, so k 0..3 covers all
      // four corners; k 3 is the lower right.
      double sx = k & 1 ? 1 : -1, sy = k & 2 ? 1 : -1;
      cairo_move_to(cr, cx + sx * 29, cy + sy * 20);
      cairo_line_to(cr, cx + sx * 29, cy + sy * 29);
      cairo_line_to(cr, cx + sx * 20, cy + sy * 29);
    }
    art::Set(cr, red);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  {  // one mark left: amber corner brackets
    const Rect c = p.At("lockOneMark").rect;
    const double cx = c.l + 32, cy = c.t + 32;
    // The same two-pass scheme as the reticle, applied to corner brackets with 15-long legs
    // reaching 27 out.
    for (int pass = 0; pass < 2; ++pass) {
      for (int k = 0; k < 4; ++k) {
        double sx = k & 1 ? 1 : -1, sy = k & 2 ? 1 : -1;
        cairo_move_to(cr, cx + sx * 27, cy + sy * 12);
        cairo_line_to(cr, cx + sx * 27, cy + sy * 27);
        cairo_line_to(cr, cx + sx * 12, cy + sy * 27);
      }
      art::Set(cr, pass ? Hex(0xFFF0A0) : Hex(0xFFC020));
      cairo_set_line_width(cr, pass ? 1.4 : 4);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 18, 0, 2 * M_PI);
    double dash[2] = {6, 5};
    // Dashes of 6 on and 5 off, cleared right after so later strokes on this context are solid.
    cairo_set_dash(cr, dash, 2, 0);
    art::Set(cr, Hex(0xFFC020, 0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// --- explosions ----------------------------------------------------------------------------------

namespace {

// Frame t (0..1) of a fireball of radius R in the given cell: one soft-edged cloud built from overlapping
// puffs and noise, coloured by heat (white core, yellow, orange, red, then smoke) and eaten away by the
// noise as it cools, with a flash and a shock ring at the start and sparks flying out.
void Explosion(art::Canvas& cv, const Rect& cell, double R, double t, uint32_t seed, bool big) {
  // Every frame of one animation uses the same seed, so rng gives the same puff layout and spark
  // directions each time and only t moves them. The fire is written straight into the image
  // surface's pixels within the cell. The flash star and the sparks are then drawn with cairo on
  // top.
  art::Rng rng(seed);
  const double cx = cell.l + cell.w() / 2.0, cy = cell.t + cell.h() / 2.0;
  // Ease-out growth: t 0.5 gives 1 - 0.5^2.5 ≈ 0.82, so most of the spread happens early.
  const double grow = 1 - std::pow(1 - t, 2.5);
  struct Puff { double x, y, r; };
  std::vector<Puff> puffs;
  const int n = big ? 11 : 8;
  // After t 0.6 the puffs shrink linearly, down to 0.68 of their size at t 1.
  const double shrink = t > 0.6 ? 1 - (t - 0.6) * 0.8 : 1.0;
  // One central puff drifting up by 0.1 R over the animation, plus n puffs at jittered angles and
  // distances around it, drifting up 0.15 R.
  puffs.push_back({cx, cy - R * 0.1 * t, R * 0.5 * (0.45 + 0.55 * grow) * shrink});
  for (int i = 0; i < n; ++i) {
    const double a = (i + rng.U(-0.3, 0.3)) * 2 * M_PI / n, d = rng.U(0.3, 0.62), s = rng.U(0.3, 0.42);
    const double dist = R * d * (0.25 + 0.75 * grow);
    puffs.push_back({cx + std::cos(a) * dist, cy + std::sin(a) * dist - R * 0.15 * t,
                     R * s * (0.45 + 0.55 * grow) * shrink});
  }
  const Col ramp[6] = {Hex(0x3A2C36), Hex(0x7E1E14), Hex(0xD84414), Hex(0xFF8C24), Hex(0xFFD850), Hex(0xFFFCEC)};
  // Maps heat 0..1 onto five bands between the six ramp colours, from smoke at 0 to the core at 1.
  // Heat 0.7 gives 3.5, halfway from ramp[3] to ramp[4]. Capping k at 4 makes heat 1 give ramp[5]
  // rather than reading past the array.
  auto heatCol = [&](double h) {
    h = std::clamp(h, 0.0, 1.0) * 5;
    const int k = std::min(4, int(h));
    return art::Mix(ramp[k], ramp[k + 1], h - k);
  };
  // Erosion starts at t 0.5 and reaches 1.05 at t 1. There it removes up to 1.05*(0.45 + 1.1 nz)
  // from the density.
  const double erosion = t < 0.5 ? 0 : (t - 0.5) * 2.1;
  // The shock ring expands from 0.35 R toward 2.05 R but is drawn only while t < 0.3.
  const double ringR = R * (0.35 + 1.7 * t), ringW = R * 0.045 + 0.8;
  // Pending cairo drawing must be flushed before raw pixels are touched, and mark_dirty afterwards
  // tells cairo they changed. Skipping either can lose or hide the writes.
  cairo_surface_flush(cv.surface);
  unsigned char* data = cairo_image_surface_get_data(cv.surface);
  const int stride = cairo_image_surface_get_stride(cv.surface);
  for (int y = cell.t; y < cell.b; ++y) {
    // Rows are stride bytes apart, and each pixel is one 32-bit word.
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = cell.l; x < cell.r; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      double D = 0;
      for (const Puff& f : puffs) {
        const double q = std::hypot(px - f.x, py - f.y) / std::max(0.5, f.r);
        // Each puff adds a Gaussian in distance measured in puff radii: 1 at its centre and
        // exp(-1.6) ≈ 0.2 at its radius. max(0.5, r) keeps a shrunken puff from dividing by nearly
        // zero.
        D += std::exp(-1.6 * q * q);
      }
      const double nz = art::Fbm((x - cell.l) / (R * 0.22), (y - cell.t + t * R * 0.6) / (R * 0.22), 64, 64, seed, 3);
      // Noise roughens the edge, the -0.3 bias trims the faint outskirts, and erosion eats holes
      // as the fire cools. Pixels left at D ≤ 0 are not fire.
      D += (nz - 0.5) * 0.9 - 0.3 - erosion * (0.45 + nz * 1.1);
      Col c;
      if (D > 0) {
        const double rr = std::hypot(px - cx, py - cy) / R;
        // Heat falls with time and with distance from the centre, and rises with density (capped
        // at 0.6) and with noise.
        double heat = 1.25 - t * 1.45 - rr * 0.7 + (nz - 0.5) * 0.5 + std::min(D, 0.6) * 0.5;
        // light from the upper left
        heat += ((cx - px) + (cy - py)) / R * 0.08;
        c = heatCol(heat);
        c = art::Shade(c, 0.8 + 0.45 * nz);  // billows
        if (D < 0.07) c = art::Shade(c, 0.72);  // a darker rim instead of a fringe
      } else if (t < 0.3 && std::abs(std::hypot(px - cx, py - cy) - ringR) < ringW * (1 - t / 0.3 * 0.5)) {
        c = art::Mix(Hex(0xFFF6D8), Hex(0xFF9030), t / 0.3);
      } else {
        // Pixels that are neither fire nor ring keep whatever the cell already held.
        continue;
      }
      // Channels are clamped to 8..255 before rounding, so no channel is written below 8. Alpha is
      // always written opaque.
      auto ch = [](double v) { return uint32_t(std::clamp(v * 255, 8.0, 255.0) + 0.5); };
      row[x] = 0xFF000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
    }
  }
  cairo_surface_mark_dirty(cv.surface);
  cairo_t* cr = cv.cr;
  cairo_save(cr);
  cairo_rectangle(cr, cell.l, cell.t, cell.w(), cell.h());
  cairo_clip(cr);
  if (t < 0.15) {  // the first flash: a four-point star
    // k falls from 1 to 0 during the flash, so the long points shrink from 0.9 R to 0.55 R. W is
    // the waist radius between the points.
    const double k = 1 - t / 0.15, L = R * (0.55 + 0.35 * k), W = R * 0.09 + 1;
    // i 1 draws the shorter star, turned 45 degrees, first; i 0 then draws the main star over it.
    for (int i = 1; i >= 0; --i) {
      cairo_new_path(cr);
      for (int j = 0; j < 4; ++j) {
        const double a = i * M_PI / 4 + j * M_PI / 2;
        cairo_line_to(cr, cx + std::cos(a) * (i ? L * 0.6 : L), cy + std::sin(a) * (i ? L * 0.6 : L));
        cairo_line_to(cr, cx + std::cos(a + M_PI / 4) * W, cy + std::sin(a + M_PI / 4) * W);
      }
      cairo_close_path(cr);
      art::Set(cr, i ? Hex(0xFFE890) : Hex(0xFFFFF4));
      cairo_fill(cr);
    }
  }
  // sparks: short bright streaks flying outward, gone once the fire cools
  const int sparks = big ? 14 : 9;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < sparks; ++i) {
    // Both random values are drawn before the time check. Every frame therefore consumes the same
    // numbers, and each spark keeps its direction from frame to frame.
    const double a = rng.U(0, 2 * M_PI), sp = rng.U(0.6, 1.0);
    // Sparks show only for t from 0.2 to 0.7.
    if (t > 0.7 || t < 0.2) continue;
    // Each streak's length, 0.14 R * (1 - t), shortens as it flies out.
    const double d0 = R * (0.3 + 0.7 * grow * sp), d1 = d0 + R * 0.14 * (1 - t);
    cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
    cairo_line_to(cr, cx + std::cos(a) * d1, cy + std::sin(a) * d1);
    art::Set(cr, art::Mix(Hex(0xFFFCE0), Hex(0xFF9A30), t / 0.7));
    cairo_set_line_width(cr, big ? 2.2 : 1.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void DrawRoboBurst(art::Canvas& cv, const Picture& p) {
  // 16 frames with t = i / 15, so frame 0 is t 0 and frame 15 is t 1. The fixed seed keeps the
  // cloud's layout constant across the frames.
  for (int i = 0; i < 16; ++i) {
    const Rect c = p.At("frame" + std::to_string(i)).rect;
    Explosion(cv, c, 58, i / 15.0, 77, true);
  }
}

// The same sequence at half the radius, with fewer puffs and sparks and a seed of its own.
void DrawEnemyBurst(art::Canvas& cv, const Picture& p) {
  for (int i = 0; i < 16; ++i) {
    const Rect c = p.At("frame" + std::to_string(i)).rect;
    Explosion(cv, c, 29, i / 15.0, 31, false);
  }
}

}  // namespace pics
