// Lettering, panels, pilots and emblems shared by the screens and the side panel.
#include <cmath>

#include "PicturesShared.h"

namespace pics {

using art::Col;
using art::Hex;

art::TextStyle Caption(Col top, Col bottom) {
  art::TextStyle st;
  st.top = top;
  st.bottom = bottom;
  st.outline = Hex(0x0A0A14);
  st.outlineWidth = 1.6;
  return st;
}

art::TextStyle Display(Col top, Col bottom) {
  art::TextStyle st = Caption(top, bottom);
  st.outlineWidth = 2.5;
  st.glow = art::Alpha(bottom, 0.8);
  st.glowWidth = 3;
  st.pad = 4;
  return st;
}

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

void Panel(cairo_t* cr, double x, double y, double w, double h, Col rim, double radius) {
  art::RoundRect(cr, x + 1, y + 1, w - 2, h - 2, radius);
  cairo_pattern_t* g = art::VGrad(y, y + h, Hex(0x161C34), Hex(0x0C0E1C));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  art::Set(cr, rim);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  art::RoundRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, std::max(0.0, radius - 2));
  art::Set(cr, art::Alpha(rim, 0.35));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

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
  const double k = std::min(w / bw, h / bh);
  cairo_translate(cr, x + (w - bw * k) / 2, y + (h - bh * k) / 2 + (full ? 0 : (h - bh * k) / 2));
  cairo_scale(cr, k, k);
  auto fill = [&](Col a, Col b, double y0, double y1) {
    cairo_pattern_t* g = art::VGrad(y0, y1, a, b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    art::Set(cr, edge);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (full) {
    // legs and boots
    for (int s = -1; s <= 1; s += 2) {
      art::SymPath(cr, 50 + s * 13, {{8, 176}, {9, 250}, {8, 292}});
      fill(suit, suitDark, 176, 292);
      art::RoundRect(cr, 50 + s * 13 - 11, 286, 22, 26, 5);
      fill(Hex(0x4A4A5A), Hex(0x18181E), 286, 312);
    }
    art::FillRect(cr, 28, 172, 44, 10, Hex(0x30303C));
    art::FillRect(cr, 44, 173, 12, 8, trim);
    // arms
    for (int s = -1; s <= 1; s += 2) {
      art::SymPath(cr, 50 + s * 33, {{6, 84}, {8, 130}, {7, 176}});
      fill(suit, suitDark, 84, 176);
      cairo_arc(cr, 50 + s * 33, 182, 7, 0, 2 * M_PI);
      fill(Hex(0x4A4A5A), Hex(0x202028), 175, 189);
    }
    art::SymPath(cr, 50, {{20, 76}, {28, 86}, {24, 140}, {22, 176}});
    fill(suit, suitDark, 76, 176);
    art::SymPath(cr, 50, {{0, 86}, {10, 86}, {6, 150}, {0, 154}});
    fill(art::Shade(suit, 1.3), suit, 86, 154);
    cairo_move_to(cr, 30, 100);
    cairo_line_to(cr, 70, 100);
    art::Set(cr, trim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_translate(cr, 0, -18);  // the head sits on the body
  } else {
    // shoulders
    art::SymPath(cr, 50, {{18, 86}, {42, 96}, {48, 120}});
    fill(suit, suitDark, 86, 120);
    cairo_move_to(cr, 22, 104);
    cairo_line_to(cr, 78, 104);
    art::Set(cr, trim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // helmet
  cairo_save(cr);
  cairo_translate(cr, 50, 58);
  cairo_scale(cr, 1, 1.12);
  cairo_arc(cr, 0, 0, 27, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(Hex(0xE8ECF4), Hex(0x5C6478), 28, 90);
  // crest
  art::SymPath(cr, 50, {{0, 26}, {4, 30}, {3, 56}});
  fill(trim, art::Shade(trim, 0.5), 26, 56);
  // visor
  art::SymPath(cr, 50, {{0, 52}, {18, 50}, {22, 60}, {16, 70}, {0, 74}});
  cairo_pattern_t* g = art::VGrad(50, 74, art::Mix(visor, Hex(0xFFFFFF), 0.6), art::Shade(visor, 0.3));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  art::Set(cr, edge);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, 38, 56);
  cairo_line_to(cr, 46, 54);
  art::Set(cr, Hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawStageEmblem(cairo_t* cr, double x, double y, double w, double h, int stage) {
  const Col tints[5] = {Hex(0x40A0FF), Hex(0xFF8040), Hex(0xA0B0C8), Hex(0x9060FF), Hex(0xFF3070)};
  const Col t = tints[stage - 1];
  cairo_save(cr);
  Panel(cr, x, y, w, h, t, 6);
  const double cx = x + w / 2, cy = y + h / 2 - 8, r = std::min(w, h) * 0.32;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, 0, cx, cy, r);
  Col lt = art::Mix(t, Hex(0xFFFFFF), 0.4), dk = art::Shade(t, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, lt.r, lt.g, lt.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dk.r, dk.g, dk.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  art::Set(cr, Hex(0x0C0A12));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // a glyph per stage: waves, peaks, towers, ring, eye
  art::Set(cr, Hex(0xF0F4FF, 0.9));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (stage) {
    case 1:
      for (int i = -1; i <= 1; ++i) {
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
      for (int i = -1; i <= 1; ++i) art::FillRect(cr, cx + i * r * 0.4 - 3, cy - r * (i ? 0.3 : 0.6), 6, r * (i ? 0.8 : 1.1), Hex(0xF0F4FF, 0.9));
      break;
    case 4:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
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
  art::Text(cr, x + 2, y + h - 30, w - 4, 14, "STAGE " + std::to_string(stage), st);
  art::TextStyle nm = Caption(Hex(0xD8E0F0), Hex(0xA0A8C0));
  nm.bold = false;
  art::Text(cr, x + 2, y + h - 17, w - 4, 13, kStageNames[stage - 1], nm);
  cairo_restore(cr);
}

}  // namespace pics
