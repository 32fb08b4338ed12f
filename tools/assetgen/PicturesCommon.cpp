// Lettering, panels, pilots and emblems shared by the screens and the side panel.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "PicturesShared.h"

namespace pics {

using art::Col;
using art::Hex;

// Builds a two-colour text style with top and bottom gradient colours and a dark outline 1.6 wide;
// every other field keeps its art::TextStyle default.
art::TextStyle Caption(Col top, Col bottom) {
  art::TextStyle st;
  st.top = top;
  st.bottom = bottom;
  st.outline = Hex(0x0A0A14);
  st.outlineWidth = 1.6;
  return st;
}

// Starts from Caption and adds a thicker 2.5 outline, a glow in the bottom colour at 0.8 alpha,
// and 4 px of padding so the glow has room inside the box.
art::TextStyle Display(Col top, Col bottom) {
  art::TextStyle st = Caption(top, bottom);
  st.outlineWidth = 2.5;
  st.glow = art::Alpha(bottom, 0.8);
  st.glowWidth = 3;
  st.pad = 4;
  return st;
}

// A single-colour, non-bold style with a thin outline, used where a two-tone gradient would not be
// readable.
art::TextStyle Small(Col c) {
  art::TextStyle st;
  st.bold = false;
  st.top = st.bottom = c;
  st.outline = Hex(0x0A0A14);
  st.outlineWidth = 1;
  st.align = 0;
  st.pad = 1;
  return st;
}

// Shrinks the text in every rectangle to one shared size: the smallest FitSize over all items,
// capped at st.maxSize. An empty list leaves the size at maxSize and draws nothing. The style is
// taken by value, so setting size does not change the caller's copy.
void TextGroup(cairo_t* cr, const std::vector<std::pair<Rect, std::string>>& items, art::TextStyle st) {
  double size = st.maxSize;
  for (const auto& [r, text] : items) size = std::min(size, art::FitSize(cr, r.w(), r.h(), text, st));
  st.size = size;
  for (const auto& [r, text] : items) art::Text(cr, r, text, st);
}

// Draws an outer rounded box inset by 1 px, filled with a dark vertical gradient and stroked in
// the rim colour. A faint inner outline follows at 35 % rim alpha.
void Panel(cairo_t* cr, double x, double y, double w, double h, Col rim, double radius) {
  art::RoundRect(cr, x + 1, y + 1, w - 2, h - 2, radius);
  cairo_pattern_t* g = art::VGrad(y, y + h, Hex(0x161C34), Hex(0x0C0E1C));
  art::FillAndStroke(cr, g, rim, 2);
  // The inner outline sits 3.5 px in, which puts its 1-px line on pixel centres when x and y are
  // whole numbers. Its radius shrinks by 2 but is clamped at 0.
  art::RoundRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, std::max(0.0, radius - 2));
  art::Set(cr, art::Alpha(rim, 0.35));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Style 0 takes the warm palette and any other style the cool one. The figure is clipped to its
// box. `full` draws a standing body; otherwise only a bust is drawn.
void DrawPilot(cairo_t* cr, double x, double y, double w, double h, int style, bool full) {
  const Col suit = style == 0 ? Hex(0xC85028) : Hex(0x5A3CA0);
  const Col suitDark = style == 0 ? Hex(0x4A1810) : Hex(0x1E1440);
  const Col trim = style == 0 ? Hex(0xFFC040) : Hex(0x50E0FF);
  const Col visor = style == 0 ? Hex(0xFF9040) : Hex(0x60F0FF);
  const Col edge = Hex(0x0C0A12);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // figure laid out in a 100 x (full ? 320 : 120) box
  const double bw = 100, bh = full ? 320 : 120;
  // Uniform scale that fits the layout box inside w × h. For example, w=200 and h=320 with full
  // gives k=min(2, 1)=1.
  const double k = std::min(w / bw, h / bh);
  // Centres the figure in both directions, but a bust gets the vertical slack added twice, so it
  // rests on the bottom edge. For example, w=100, h=200 and a bust give k=1 and a y offset of
  // 40+40=80, so the layout's 120 rows end exactly at y+h.
  cairo_translate(cr, x + (w - bw * k) / 2, y + (h - bh * k) / 2 + (full ? 0 : (h - bh * k) / 2));
  cairo_scale(cr, k, k);
  // Fills the current path with a vertical gradient from a at y0 to b at y1, then outlines it in
  // `edge` at 1.6 layout units.
  auto fill = [&](Col a, Col b, double y0, double y1) {
    cairo_pattern_t* g = art::VGrad(y0, y1, a, b);
    art::FillAndStroke(cr, g, edge, 1.6);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const Col armour = Hex(0xC8CED8), armourDark = Hex(0x4A5064), glove = Hex(0x2A2C38);
  auto line = [&](double x0, double y0, double x1, double y1, Col c, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    art::Set(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  // chest harness: two straps meeting at a glowing buckle, and a badge
  auto harness = [&](double top, double bottom) {
    // With s=-1 and then s=+1, the straps run from x=26 and x=74 at `top` down to x=45 and x=55 at
    // `bottom`. They end on either side of the buckle, which spans x 44–56.
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 50 + s * 24, top);
      cairo_line_to(cr, 50 + s * 5, bottom);
      art::Set(cr, Hex(0x20222C));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    }
    art::RoundRect(cr, 44, bottom - 5, 12, 10, 2);
    fill(art::Mix(trim, Hex(0xFFFFFF), 0.4), art::Shade(trim, 0.6), bottom - 5, bottom + 5);
    // The round badge sits left of centre for a nonzero style and right of centre for style 0.
    cairo_arc(cr, 50 + (style ? -17 : 17), top + 12, 4.5, 0, 2 * M_PI);
    fill(art::Mix(trim, Hex(0xFFFFFF), 0.3), art::Shade(trim, 0.5), top + 7, top + 17);
  };
  // The pad path is built under a 0.7 vertical squash, inside save/restore, so only the path is
  // flattened. The fill gradient and trim line afterwards use plain layout units, matching the
  // pad's height of r·0.7 above y.
  auto shoulderPad = [&](double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.7);
    cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill(armour, armourDark, y - r * 0.7, y);
    line(x - r * 0.8, y - 2, x + r * 0.8, y - 2, trim, 2);
  };
  if (full) {
    // A limb: a dark outline under a suit-coloured stroke through its joints.
    auto limb = [&](std::initializer_list<std::pair<double, double>> joints, double width, double y0, double y1) {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int pass = 0; pass < 2; ++pass) {
        // A fresh path is needed on each pass because each stroke consumes the path. With no
        // current point, the first line_to acts as a move_to.
        cairo_new_path(cr);
        for (const auto& [jx, jy] : joints) cairo_line_to(cr, jx, jy);
        if (pass == 0) {
          art::Set(cr, edge);
          cairo_set_line_width(cr, width + 3.2);
        } else {
          cairo_pattern_t* lg = art::VGrad(y0, y1, suit, suitDark);
          cairo_set_source(cr, lg);
          cairo_set_line_width(cr, width);
          cairo_stroke(cr);
          cairo_pattern_destroy(lg);
          // The second pass strokes on its own before it frees its gradient, so it skips the
          // shared stroke below.
          continue;
        }
        cairo_stroke(cr);
      }
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    };
    // a scarf streaming out behind the shoulder
    cairo_move_to(cr, 54, 78);
    cairo_curve_to(cr, 74, 70, 88, 84, 99, 78);
    cairo_curve_to(cr, 94, 92, 84, 100, 97, 112);
    cairo_curve_to(cr, 80, 106, 70, 92, 58, 88);
    cairo_close_path(cr);
    fill(art::Mix(trim, Hex(0xFFFFFF), 0.25), art::Shade(trim, 0.55), 70, 112);
    // legs in a firm, wide stance: knee pads and boots
    for (int s = -1; s <= 1; s += 2) {
      const double hip = 50 + s * 10, knee = 50 + s * 16, ankle = 50 + s * 21;
      limb({{hip, 176}, {knee, 232}, {ankle, 284}}, 16, 176, 284);
      art::RoundRect(cr, knee - 9, 224, 18, 16, 4);
      fill(armour, armourDark, 224, 240);
      art::RoundRect(cr, ankle - 11, 280, 22, 32, 5);
      fill(Hex(0x5A5E6E), Hex(0x18181E), 280, 312);
      line(ankle - 10, 286, ankle + 10, 286, trim, 2);
    }
    // The torso is drawn before the harness, belt, arms, shoulder pads and collar, so each later
    // part overlaps the one beneath it.
    art::SymPath(cr, 50, {{20, 76}, {28, 86}, {24, 140}, {22, 176}});
    fill(suit, suitDark, 76, 176);
    art::SymPath(cr, 50, {{0, 86}, {10, 86}, {6, 150}, {0, 154}});
    fill(art::Shade(suit, 1.3), suit, 86, 154);
    harness(92, 130);
    // belt
    art::FillRect(cr, 27, 166, 46, 10, Hex(0x262832));
    art::RoundRect(cr, 43, 165, 14, 12, 2);
    fill(art::Mix(trim, Hex(0xFFFFFF), 0.3), art::Shade(trim, 0.5), 165, 177);
    // one hand on the hip, the other loose at the side
    limb({{22, 94}, {8, 130}, {26, 160}}, 12, 90, 165);
    line(5, 122, 15, 128, trim, 2);
    cairo_arc(cr, 28, 162, 7, 0, 2 * M_PI);
    fill(Hex(0x44485A), glove, 155, 169);
    limb({{78, 94}, {85, 130}, {88, 160}}, 12, 90, 165);
    line(79, 146, 93, 146, trim, 2);
    art::RoundRect(cr, 81, 158, 14, 18, 5);
    fill(Hex(0x44485A), glove, 158, 176);
    for (int s = -1; s <= 1; s += 2) shoulderPad(50 + s * 30, 92, 13);
    // collar ring
    art::RoundRect(cr, 36, 74, 28, 9, 4);
    fill(armour, armourDark, 74, 83);
    // This shift lives inside the outer save. It moves the helmet, which is laid out around y=58,
    // up by 18 only for the full figure. The restore at the end undoes it.
    cairo_translate(cr, 0, -18);  // the head sits on the body
  } else {
    // shoulders with armour pads and the harness
    art::SymPath(cr, 50, {{18, 86}, {42, 96}, {48, 120}});
    fill(suit, suitDark, 86, 120);
    harness(96, 124);
    for (int s = -1; s <= 1; s += 2) shoulderPad(50 + s * 34, 100, 14);
    art::RoundRect(cr, 34, 82, 32, 10, 4);
    fill(armour, armourDark, 82, 92);
  }
  // helmet shell
  cairo_save(cr);
  // A radius-27 circle stretched 1.12 vertically spans about y 27.8 to 88.2. The gradient's 28–90
  // range matches that height.
  cairo_translate(cr, 50, 58);
  cairo_scale(cr, 1, 1.12);
  cairo_arc(cr, 0, 0, 27, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(Hex(0xF0F2F8), Hex(0x565E74), 28, 90);
  // a coloured stripe over the crown and the crest
  art::SymPath(cr, 50, {{0, 27.5}, {7, 28.5}, {5, 50}, {0, 52}});
  fill(art::Shade(trim, 0.85), art::Shade(trim, 0.45), 27, 52);
  art::SymPath(cr, 50, {{0, 24}, {3, 27}, {2.5, 46}});
  fill(art::Mix(trim, Hex(0xFFFFFF), 0.5), trim, 24, 46);
  // ear pieces with a light
  for (int s = -1; s <= 1; s += 2) {
    // Ear pieces sit at x 24 and 76, just outside the helmet's 27-unit radius about x=50.
    cairo_arc(cr, 50 + s * 26, 64, 7, 0, 2 * M_PI);
    fill(Hex(0x7A8296), Hex(0x2C3040), 57, 71);
    art::GlowDot(cr, 50 + s * 26, 64, 3.5, art::Mix(trim, Hex(0xFFFFFF), 0.3));
  }
  // chin guard and breathing grille
  art::SymPath(cr, 50, {{0, 72}, {14, 70}, {17, 78}, {10, 88}, {0, 90}});
  fill(Hex(0x8C92A4), Hex(0x30343E), 70, 90);
  // Three grille bars at y 78, 81.5 and 85.
  for (int k = 0; k < 3; ++k) line(45, 78 + k * 3.5, 55, 78 + k * 3.5, Hex(0x1A1C24), 1.4);
  // visor with a sky reflection
  art::SymPath(cr, 50, {{0, 50}, {19, 48}, {23, 58}, {17, 70}, {0, 73}});
  // The two extra stops at 0.5 and 0.56 (about y 60.5 and 62 over the 48–73 range) darken the
  // visor sharply halfway down. This splits it into a light upper half and a dark lower half.
  cairo_pattern_t* g = art::VGrad(48, 73, art::Mix(visor, Hex(0xFFFFFF), 0.55), art::Shade(visor, 0.25));
  cairo_pattern_add_color_stop_rgb(g, 0.5, visor.r * 0.7, visor.g * 0.7, visor.b * 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0.56, visor.r * 0.35, visor.g * 0.35, visor.b * 0.4);
  art::FillAndStroke(cr, g, edge, 1.8);
  line(36, 55, 47, 52.5, Hex(0xFFFFFF, 0.95), 2.2);
  line(56, 52.5, 60, 53.5, Hex(0xFFFFFF, 0.7), 1.4);
  // a faint HUD glint inside the visor
  line(38, 66, 62, 66, art::Alpha(art::Mix(visor, Hex(0xFFFFFF), 0.5), 0.6), 1);
  // Undoes the clip, the translation, the scale and the head shift together.
  cairo_restore(cr);
}

// `stage` indexes both tints and kStageNames as stage-1, so it is expected to be 1 to 5. In the
// switch, every value other than 1–4 draws the eye glyph.
void DrawStageEmblem(cairo_t* cr, double x, double y, double w, double h, int stage) {
  const Col tints[5] = {Hex(0x40A0FF), Hex(0xFF8040), Hex(0xA0B0C8), Hex(0x9060FF), Hex(0xFF3070)};
  const Col t = tints[stage - 1];
  cairo_save(cr);
  Panel(cr, x, y, w, h, t, 6);
  // The disc is raised 8 px to leave the lower part of the panel for the two text rows. Its radius
  // is 0.32 of the shorter side; for example, a 80×100 panel gives r=25.6.
  const double cx = x + w / 2, cy = y + h / 2 - 8, r = std::min(w, h) * 0.32;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The gradient's focus is offset up and to the left of the centre, giving the disc a highlight
  // in that corner.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, 0, cx, cy, r);
  Col lt = art::Mix(t, Hex(0xFFFFFF), 0.4), dk = art::Shade(t, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, lt.r, lt.g, lt.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dk.r, dk.g, dk.b);
  art::FillAndStroke(cr, g, Hex(0x0C0A12), 1.5);
  // a glyph per stage: waves, peaks, towers, ring, eye
  art::Set(cr, Hex(0xF0F4FF, 0.9));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (stage) {
    case 1:
      for (int i = -1; i <= 1; ++i) {
        // Three wavy strokes at cy-0.35r, cy and cy+0.35r. Their control points dip 6 px and then
        // rise 6 px. All three are stroked once after the loop.
        cairo_move_to(cr, cx - r * 0.6, cy + i * r * 0.35);
        cairo_curve_to(cr, cx - r * 0.2, cy + i * r * 0.35 - 6, cx + r * 0.2, cy + i * r * 0.35 + 6, cx + r * 0.6,
                       cy + i * r * 0.35);
      }
      cairo_stroke(cr);
      break;
    case 2:
      cairo_move_to(cr, cx - r * 0.7, cy + r * 0.4);
      cairo_line_to(cr, cx - r * 0.25, cy - r * 0.45);
      cairo_line_to(cr, cx + r * 0.05, cy + r * 0.05);
      cairo_line_to(cr, cx + r * 0.3, cy - r * 0.25);
      cairo_line_to(cr, cx + r * 0.7, cy + r * 0.4);
      cairo_stroke(cr);
      break;
    case 3:
      // The middle tower (i=0) is 1.1r tall from cy-0.6r. The two side towers are 0.8r tall from
      // cy-0.3r.
      for (int i = -1; i <= 1; ++i) art::FillRect(cr, cx + i * r * 0.4 - 3, cy - r * (i ? 0.3 : 0.6), 6, r * (i ? 0.8 : 1.1), Hex(0xF0F4FF, 0.9));
      break;
    case 4:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // The ellipse is built under the squash but stroked after the restore, so the 2.5 line width
      // is not flattened with it.
      cairo_scale(cr, 1, 0.35);
      cairo_arc(cr, 0, 0, r * 0.8, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    default:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, 1, 0.55);
      cairo_arc(cr, 0, 0, r * 0.7, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
      art::Set(cr, Hex(0xFF3060));
      cairo_fill(cr);
      break;
  }
  art::TextStyle st = Caption(Hex(0xFFFFFF), art::Mix(t, Hex(0xFFFFFF), 0.4));
  st.pad = 3;
  // The stage number sits in a 14-px row 30 px above the bottom and the name in a 13-px row below
  // it, both inset 2 px from the sides.
  art::Text(cr, x + 2, y + h - 30, w - 4, 14, "STAGE " + std::to_string(stage), st);
  art::TextStyle nm = Caption(Hex(0xD8E0F0), Hex(0xA0A8C0));
  nm.bold = false;
  art::Text(cr, x + 2, y + h - 17, w - 4, 13, kStageNames[stage - 1], nm);
  cairo_restore(cr);
}

}  // namespace pics

#include "PictureArt.h"

namespace pics {
namespace {

void TitleFont(cairo_t* cr, const TitleLook& look, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", look.italic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

// Advance width with tracking, and the capitals' top and bottom relative to the baseline.
void TitleMeasure(cairo_t* cr, const std::string& text, double tracking, double* w, double* top, double* bottom) {
  *w = 0, *top = 0, *bottom = 0;
  // Each char is measured on its own so the total matches the one-by-one placement in
  // TitleLettering. Tracking is added only between chars. Spaces count toward width but not toward
  // the vertical extent. An empty string leaves all three outputs at 0.
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string ch(1, text[i]);
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch.c_str(), &e);
    *w += e.x_advance + (i ? tracking : 0);
    if (ch != " ") *top = std::min(*top, e.y_bearing), *bottom = std::max(*bottom, e.y_bearing + e.height);
  }
}

double TitleFit(cairo_t* cr, double w, double h, const std::string& text, const TitleLook& look, double* tw,
                double* top, double* bottom) {
  // The margin keeps the rim and half the glow inside the box. The extrusion depth is taken from
  // the height only, since it extends downward.
  const double margin = look.rimWidth + look.glowWidth * 0.5;
  const double availW = w - 2 * margin, availH = h - 2 * margin - look.depth;
  // A fixed look.size is used as is after one measurement. Otherwise the search starts at 1.4 ×
  // the available height and shrinks by the worse of the width and height ratios, clamped to
  // 0.5–0.97 per step. For example, text twice as wide as the space halves the size, while a 0.99
  // ratio still shrinks by 0.97. After 40 steps the last size is returned even if it does not fit.
  // The font stays set on cr.
  double size = look.size > 0 ? look.size : availH * 1.4;
  for (int i = 0; i < 40; ++i) {
    TitleFont(cr, look, size);
    TitleMeasure(cr, text, look.tracking, tw, top, bottom);
    if (look.size > 0 || (*tw <= availW && *bottom - *top <= availH)) break;
    size *= std::min(0.97, std::max(0.5, std::min(availW / *tw, availH / (*bottom - *top))));
  }
  return size;
}

}  // namespace

// Wraps the fit in save/restore so the font selection does not leak to the caller.
double TitleSize(cairo_t* cr, double w, double h, const std::string& text, const TitleLook& look) {
  cairo_save(cr);
  double tw, top, bottom;
  const double s = TitleFit(cr, w, h, text, look, &tw, &top, &bottom);
  cairo_restore(cr);
  return s;
}

void TitleLettering(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
                    const TitleLook& look) {
  cairo_save(cr);
  double tw, top, bottom;
  TitleFit(cr, w, h, text, look, &tw, &top, &bottom);
  const double margin = look.rimWidth + look.glowWidth * 0.5;
  // The leftover width times look.align places the text between the margins: 0 is flush with the
  // left margin, 1 with the right, and 0.5 centres it.
  const double tx = x + margin + (w - 2 * margin - tw) * look.align;
  // Centres the capitals' band in the height left after the depth; top is negative above the
  // baseline. For example, h=60, depth=6, top=-30 and bottom=0 give base=y+42. The caps then span
  // y+12 to y+42 and the extrusion reaches y+48.
  const double base = y + (h - look.depth) / 2 - (top + bottom) / 2;
  cairo_new_path(cr);
  double cx = tx;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string ch(1, text[i]);
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch.c_str(), &e);
    cairo_move_to(cr, cx, base);
    cairo_text_path(cr, ch.c_str());
    cx += e.x_advance + look.tracking;
  }
  // A copy of the letter path is kept so the glow, each extrusion layer and the face can all reuse
  // it.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (look.glow.a > 0 && look.glowWidth > 0)
    for (int i = 3; i >= 1; --i) {
      art::Set(cr, art::Alpha(look.glow, look.glow.a * 0.3));
      cairo_set_line_width(cr, 2 * look.rimWidth + look.glowWidth * i / 1.5);
      cairo_stroke_preserve(cr);
    }
  // extrusion: the letters stacked downward in a deep shade of the bottom colour
  for (int d = int(std::lround(look.depth)); d >= 1; --d) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, 0, d);
    cairo_append_path(cr, path);
    art::Set(cr, look.rim);
    cairo_set_line_width(cr, 2 * look.rimWidth);
    cairo_stroke_preserve(cr);
    art::Set(cr, art::Shade(look.bottom, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  art::Set(cr, look.rim);
  cairo_set_line_width(cr, 2 * look.rimWidth);
  cairo_stroke_preserve(cr);
  const double y0 = base + top, y1 = base + bottom;
  cairo_pattern_t* g = art::VGrad(y0, y1, look.top, look.bottom);
  // The stops at 0.48 and 0.52 put the mid colour and a darker shade of it close together, giving
  // a hard band across the middle of the face.
  cairo_pattern_add_color_stop_rgba(g, 0.48, look.mid.r, look.mid.g, look.mid.b, look.mid.a);
  cairo_pattern_add_color_stop_rgba(g, 0.52, art::Shade(look.mid, 0.82).r, art::Shade(look.mid, 0.82).g,
                                    art::Shade(look.mid, 0.82).b, look.mid.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // shine on the upper half, a thin light edge on the whole letter
  cairo_save(cr);
  // Clipping to the letters, while keeping their path, limits the white shine to the top 30 % of
  // the cap band. The restore drops the clip but not the path, which the final light edge then
  // strokes.
  cairo_clip_preserve(cr);
  art::FillRect(cr, x, y0, w, (y1 - y0) * 0.3, art::Hex(0xFFFFFF, 0.28));
  cairo_restore(cr);
  art::Set(cr, art::Hex(0xFFFFFF, 0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

// Lays the text out in w/squeeze units and then scales x by squeeze, so it comes out exactly w
// wide. For example, with squeeze 0.8 and w=100, the text is fitted to 125 units and drawn 100 px
// wide and narrower.
void SqueezedText(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
                  const art::TextStyle& st, double squeeze) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, squeeze, 1);
  art::Text(cr, 0, 0, w / squeeze, h, text, st);
  cairo_restore(cr);
}

}  // namespace pics
