// Front-end and records screens: logo, title, select, ranking, name entry, characters, staff roll.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "PictureArt.h"
#include "PicturesShared.h"

namespace pics {
namespace {

using art::Col;
using art::Hex;

// kCyan marks the first ship and most frames, kAmber the second ship, and kViolet the second play
// style.
const Col kCyan = Hex(0x50E0FF), kAmber = Hex(0xFFB040), kViolet = Hex(0xA070FF);

// Draws count dots over w by h from a seeded generator, so each screen's stars come out the same
// on every run. Brightness b in 0.3..1 scales a bluish tint: b 1 gives (0.8, 0.85, 1).
void Starfield(cairo_t* cr, int w, int h, uint32_t seed, int count) {
  art::Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    double x = rng.U(0, w), y = rng.U(0, h), b = rng.U(0.3, 1.0), r = rng.U(0.5, 1.4);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    art::Set(cr, art::Col{0.7 * b + 0.1, 0.75 * b + 0.1, b, 1});
    cairo_fill(cr);
  }
}

// Fills the whole w by h area first, so it must be the first thing drawn on a background. Two
// large glows at fixed fractions of the size tint it.
void Nebula(cairo_t* cr, int w, int h, Col c1, Col c2) {
  cairo_pattern_t* g = art::VGrad(0, h, Hex(0x04040E), Hex(0x0A0618));
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  art::GlowDot(cr, w * 0.25, h * 0.3, w * 0.45, art::Alpha(c1, 0.35));
  art::GlowDot(cr, w * 0.8, h * 0.7, w * 0.4, art::Alpha(c2, 0.3));
}

// The title lettering.
void Logo(cairo_t* cr, double x, double y, double w, double h) {
  // A display style with wide tracking, a thick outline and a blue glow.
  art::TextStyle st = Display(Hex(0xFFFFFF), Hex(0x40A8FF));
  st.tracking = 8;
  st.glow = Hex(0x2080FF, 0.9);
  st.glowWidth = 6;
  st.outlineWidth = 3;
  art::Text(cr, x, y, w, h, "VORTELLA", st);
}

}  // namespace

// One line of "key action" pairs spread across the box: the keys in amber, the actions in white.
void KeyLegend(cairo_t* cr, const Rect& box, const std::vector<std::pair<std::string, std::string>>& pairs) {
  // The key and action styles differ only in colour and weight, so both are measured at the same
  // size.
  art::TextStyle key = Caption(Hex(0xFFE8A0), kAmber);
  key.align = 0;
  key.pad = 0;
  key.outlineWidth = 1.2;
  art::TextStyle action = key;
  action.top = Hex(0xFFFFFF);
  action.bottom = Hex(0xD0E0FF);
  action.bold = false;
  double size = 12;
  const double gap = 4, minSpace = 16;
  // Sets the font on cr and measures the text's advance at the current size. The fitting loop
  // below changes that size through the reference capture.
  auto width = [&](const std::string& text, const art::TextStyle& st) {
    cairo_select_font_face(cr, st.family, CAIRO_FONT_SLANT_NORMAL,
                           st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
  };
  // the largest size that leaves room between the pairs
  double total = 0;
  // Shrinks by 0.25 until the measured total leaves at least minSpace between each two
  // neighbouring pairs inside the box less 4 px on each side, or until the size reaches 8. For
  // example, seven pairs need 6 * 16 = 96, so a 600-wide box allows a total up to 496.
  for (;; size -= 0.25) {
    total = 0;
    for (const auto& [k, a] : pairs) total += width(k, key) + gap + width(a, action);
    if (size <= 8 || box.w() - 8 - total >= minSpace * (pairs.size() - 1)) break;
  }
  key.size = action.size = size;
  // Whatever room remains is shared equally. A total of 480 in that box gives (592 - 480) / 6 ≈
  // 18.7 between pairs.
  const double space = (box.w() - 8 - total) / (pairs.size() - 1);
  // a dark band keeps the line readable over the stars
  cairo_pattern_t* g = art::HGrad(box.l, box.r, Hex(0x080C1C, 0.0), Hex(0x080C1C, 0.0));
  cairo_pattern_add_color_stop_rgba(g, 0.08, 0.03, 0.05, 0.11, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 0.92, 0.03, 0.05, 0.11, 0.85);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, box.l, box.t + 1, box.w(), box.h() - 2);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  double x = box.l + 4;
  for (const auto& [k, a] : pairs) {
    const double kw = width(k, key), aw = width(a, action);
    art::Text(cr, x, box.t, kw + 4, box.h(), k, key);
    art::Text(cr, x + kw + gap, box.t, aw + 4, box.h(), a, action);
    // Each pair advances by its own width plus the shared space, so the last action ends 4 px from
    // the box's right edge.
    x += kw + gap + aw + space;
  }
}

// Lays out a fixed 640 by 480 screen: black, with all detail kept inside the band y 200-300.
void DrawRogo(art::Canvas& cv, const Picture&) {
  cairo_t* cr = cv.cr;
  art::FillRect(cr, 0, 0, 640, 480, Hex(0x000000));
  // the band the stripes show: faint scan lines so every stripe carries something
  for (int y = 200; y < 300; y += 2) art::FillRect(cr, 130, y, 370, 1, Hex(0x0A1020));
  // Two 2-px lines at y 203 and 295. The added 0.5 stop makes them solid in the middle and
  // transparent at both ends.
  cairo_pattern_t* g = art::HGrad(130, 500, Hex(0x102040, 0.0), Hex(0x102040, 0.0));
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0.1, 0.2, 0.4, 0.8);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 130, 203, 370, 2);
  cairo_rectangle(cr, 130, 295, 370, 2);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // studio mark inside x 130-500, y 200-300
  cairo_arc(cr, 175, 250, 34, 0, 2 * M_PI);
  cairo_set_line_width(cr, 6);
  art::Set(cr, kCyan);
  cairo_stroke(cr);
  // Three arcs inside the ring with radii 22, 15 and 8, each 4.2 rad long and turned 1.2 rad
  // further than the last.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 175, 250, 22 - i * 7, i * 1.2, i * 1.2 + 4.2);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  art::TextStyle st = Caption(Hex(0xFFFFFF), Hex(0xA0C8FF));
  st.align = 0;
  st.tracking = 3;
  art::Text(cr, 222, 218, 270, 40, "NORTHWIND", st);
  art::TextStyle sub = Small(Hex(0x90A8D0));
  sub.tracking = 5;
  art::Text(cr, 224, 258, 260, 20, "SOFTWORKS", sub);
  art::FillRect(cr, 222, 284, 270, 2, kCyan);
}

// Draws the title overlay cells: the prompt, the two cursor halves, the three menu items, a flash
// block and the control legend.
void DrawTitle(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  art::TextStyle prompt = Caption(Hex(0xFFFFFF), kCyan);
  prompt.tracking = 3;
  art::Text(cr, p.At("prompt").rect, "PUSH ENTER KEY", prompt);
  // cursor halves: the mark at the inner end, a fading line outward
  for (int side = 0; side < 2; ++side) {
    const Rect c = p.At(side ? "cursorRight" : "cursorLeft").rect;
    // inner is the cell edge that faces the screen centre, and dir points away from it: -1 for the
    // left half, +1 for the right.
    const double inner = side ? c.l + 2 : c.r - 2, dir = side ? 1 : -1;
    cairo_pattern_t* g = art::HGrad(inner, inner + dir * 185, kCyan, Hex(0x1840A0));
    cairo_set_source(cr, g);
    // min picks the rectangle's left edge whichever way the line runs, so the width stays
    // positive.
    cairo_rectangle(cr, std::min(inner, inner + dir * 185), c.t + 9, 185, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A diamond with a long point 9 px toward the screen centre and a short 3-px point outward.
    cairo_move_to(cr, inner, c.t + 2);
    cairo_line_to(cr, inner - dir * 9, c.t + 10);
    cairo_line_to(cr, inner, c.t + 18);
    cairo_line_to(cr, inner + dir * 3, c.t + 10);
    cairo_close_path(cr);
    art::Set(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    art::Set(cr, kCyan);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // the menu: one size for all three, lettered like the prompt above
  art::TextStyle item = Caption(Hex(0xFFFFFF), kCyan);
  item.align = 0;
  item.tracking = 1;
  // TextGroup sets the three items at one shared size.
  TextGroup(cr, {{p.At("item0").rect, "START"}, {p.At("item1").rect, "RANKING"}, {p.At("item2").rect, "EXIT"}},
            item);
  art::SolidBlock(cr, p.At("flash").rect, Hex(0xFFFFFF), 2);
  // Seven pairs. KeyLegend shrinks the text until they fit the legend cell.
  KeyLegend(cr, p.At("legend").rect,
            {{"Z/A", "SHOT"}, {"V/X", "SLASH"}, {"C/B", "BOMB, TRANCE"}, {"A/LB", "CHARGE"}, {"X/RB", "DETONATE"},
             {"RETURN/START", "PAUSE"}, {"O/BACK", "OPTIONS"}});
}

// Draws a full 640 by 480 background: nebula and stars, a planet edge, two ships, the title
// lettering, a subtitle and a small line at the bottom.
void DrawTitleBack(art::Canvas& cv, const Picture&) {
  cairo_t* cr = cv.cr;
  Nebula(cr, 640, 480, Hex(0x3040C0), Hex(0xA02080));
  Starfield(cr, 640, 480, 5, 260);
  // a planet's limb low on the screen
  cairo_pattern_t* g = cairo_pattern_create_radial(320, 1050, 560, 320, 1050, 640);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.08, 0.2, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.82, 0.1, 0.16, 0.36, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.86, 0.4, 0.7, 1.0, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.3, 0.8, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 320, 1050, 640, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // the two ships climbing past the title
  DrawPlayerShip(cr, 120, 292, 2.0, 0, 1, false);
  DrawPlayerShip(cr, 530, 280, 1.7, 1, -1, false);
  Logo(cr, 40, 70, 560, 130);
  art::TextStyle sub = Caption(Hex(0xC8D8FF), Hex(0x8098D0));
  sub.tracking = 6;
  sub.bold = false;
  art::Text(cr, 120, 200, 400, 24, "CHAIN BLAST SHOOTING", sub);
  art::TextStyle copy = Small(Hex(0x8090B8));
  copy.align = 0.5;
  art::Text(cr, 160, 450, 320, 18, "\xC2\xA9 THE VORTELLA TEAM", copy);
}

// Draws the select screen's parts into named cells: scrolling side stripes, titles, four
// description panels, ship and pilot pictures, a row cursor, arrows and the confirm prompt.
void DrawSelectSheet(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  // scrolling side stripes that repeat every 480 rows
  for (int side = 0; side < 2; ++side) {
    const Rect s = p.At(side ? "stripeRight" : "stripeLeft").rect;
    const Col c = side ? kAmber : kCyan;
    cairo_save(cr);
    // Each stripe is clipped to the 32-px column that starts 4 px inside its cell, over the
    // screen's 480 rows.
    cairo_rectangle(cr, s.l + 4, 0, 32, 480);
    cairo_clip(cr);
    cairo_pattern_t* g = art::HGrad(s.l + 4, s.l + 36, Hex(0x0C1222), Hex(0x0C1222));
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.09, 0.13, 0.24);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // slanted chevrons every 40 rows (480 is a whole number of them), pointing the way they scroll
    const double dir = side ? 1 : -1;  // left stripe scrolls up, right stripe down
    // Starting at -80 and stopping before 560 covers chevrons that cross the top or bottom edge.
    // 480 / 40 = 12 steps, so rows y and y + 480 look the same and the stripe wraps without a
    // seam.
    for (int y = -80; y < 560; y += 40) {
      cairo_new_path(cr);
      cairo_move_to(cr, s.l + 4, y);
      cairo_line_to(cr, s.l + 20, y + dir * 12);
      cairo_line_to(cr, s.l + 36, y);
      cairo_line_to(cr, s.l + 36, y + 12);
      cairo_line_to(cr, s.l + 20, y + 12 + dir * 12);
      cairo_line_to(cr, s.l + 4, y + 12);
      cairo_close_path(cr);
      art::Set(cr, art::Shade(c, 0.42));
      cairo_fill_preserve(cr);
      art::Set(cr, art::Shade(c, 0.8));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // A small square 20 px below each chevron's top, nudged 6 px the same way as the chevron's
      // bend.
      art::FillRect(cr, s.l + 18, y + 20 + dir * 6, 4, 4, art::Mix(c, Hex(0xFFFFFF), 0.3));
    }
    cairo_restore(cr);
    // The edge lines go on after the clip is lifted, at the column's two sides.
    art::FillRect(cr, s.l + 4, 0, 2, 480, c);
    art::FillRect(cr, s.l + 34, 0, 2, 480, c);
  }
  for (int i = 0; i < 2; ++i) {
    art::Text(cr, p.At("titleShip" + std::to_string(i)).rect, kShipNames[i], Display(Hex(0xFFFFFF), i ? kAmber : kCyan));
    art::Text(cr, p.At("titleStyle" + std::to_string(i)).rect, kStyleNames[i],
              Display(Hex(0xFFFFFF), i ? kViolet : Hex(0xFF7040)));
  }
  struct Desc { const char* cell; Col rim; const char* lines[5]; };
  const Desc descs[4] = {
      {"panelShip0", kCyan, {"Fires a straight laser that", "pierces the line ahead.", "Its twin swords recharge", "fast: full in 5 seconds, but", "empty, they rest 3 seconds."}},
      {"panelShip1", kAmber, {"Fires a three-way spread", "that covers the whole field.", "Its crescent blades recharge", "slowly: full in 6 seconds;", "empty, they rest 1.6 seconds."}},
      {"panelStyle0", Hex(0xFF7040), {"Four bombs with every life:", "each wipes the bullets away.", "Trance is short, about", "9 seconds at full power.", "For careful pilots."}},
      {"panelStyle1", kViolet, {"Three bombs with every life.", "Trance runs long, about", "14 seconds at full power:", "ten kills fill each level.", "For daring pilots."}}};
  // one size for every line of the four panels
  std::vector<std::pair<Rect, std::string>> lines;
  // All 20 lines of the four panels go into one list, so TextGroup gives them one size, capped at
  // 15 by maxSize. Each panel holds five 24-px rows, 30 px apart, starting 12 px down.
  for (const Desc& d : descs) {
    Rect c = p.At(d.cell).rect;
    Panel(cr, c.l, c.t, c.w(), c.h(), d.rim, 6);
    for (int i = 0; i < 5; ++i) lines.push_back({Rect{c.l + 8, c.t + 12 + i * 30, c.r - 8, c.t + 36 + i * 30}, d.lines[i]});
  }
  art::TextStyle st = Small(Hex(0xE8EEFF));
  st.maxSize = 15;
  TextGroup(cr, lines, st);
  for (int i = 0; i < 2; ++i) {
    Rect c = p.At("pictureShip" + std::to_string(i)).rect;
    Panel(cr, c.l, c.t, c.w(), c.h(), i ? kAmber : kCyan, 6);
    // The ship is centred at (90, 105) in its panel at 2.4 times scale.
    DrawPlayerShip(cr, c.l + 90, c.t + 105, 2.4, i, 0, false);
    c = p.At("pictureStyle" + std::to_string(i)).rect;
    Panel(cr, c.l, c.t, c.w(), c.h(), i ? kViolet : Hex(0xFF7040), 6);
    // The pilot fills the panel minus 6 px on every side.
    DrawPilot(cr, c.l + 6, c.t + 6, c.w() - 12, c.h() - 12, i, false);
  }
  {  // row cursor: an outline around a 180 x 210 picture, black inside
    const Rect c = p.At("rowCursor").rect;
    art::Set(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, c.l + 1, c.t + 1, c.w() - 2, c.h() - 2);
    cairo_stroke(cr);
    art::Set(cr, Hex(0xFFE040));
    cairo_set_line_width(cr, 4);
    for (int k = 0; k < 4; ++k) {
      // Bits of k pick the corner, as in the lock markers. sx and sy point each bracket's two
      // 24-px legs back into the frame.
      double x = k & 1 ? c.r - 2 : c.l + 2, y = k & 2 ? c.b - 2 : c.t + 2, sx = k & 1 ? -1 : 1, sy = k & 2 ? -1 : 1;
      cairo_move_to(cr, x, y + sy * 24);
      cairo_line_to(cr, x, y);
      cairo_line_to(cr, x + sx * 24, y);
    }
    cairo_stroke(cr);
  }
  for (int side = 0; side < 2; ++side) {
    const Rect c = p.At(side ? "arrowRight" : "arrowLeft").rect;
    // The tip is on the outer side: left for the left arrow, right for the right one.
    const double tip = side ? c.r - 2 : c.l + 2, base = side ? c.l + 4 : c.r - 4;
    cairo_move_to(cr, tip, c.t + 15);
    cairo_line_to(cr, base, c.t + 3);
    cairo_line_to(cr, base, c.b - 3);
    cairo_close_path(cr);
    art::Set(cr, Hex(0xFFE040));
    cairo_fill_preserve(cr);
    art::Set(cr, Hex(0x201808));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  art::SolidBlock(cr, p.At("coverBlock").rect, Hex(0x080810), 2);
  art::SolidBlock(cr, p.At("scanPixel").rect, Hex(0xFFFFFF), 2);
  art::Text(cr, p.At("question").rect, "OK?", Caption(Hex(0xFFFFFF), Hex(0xFFE080)));
  art::Text(cr, p.At("yes").rect, "YES", Caption(Hex(0xFFFFFF), Hex(0xF0F0F0)));
  art::Text(cr, p.At("slash").rect, "/", Caption(Hex(0xE0E0E0), Hex(0xC0C0C0)));
  art::Text(cr, p.At("no").rect, "NO", Caption(Hex(0xFFFFFF), Hex(0xF0F0F0)));
}

// A grid line every 32 px, giving 20 columns and 15 rows over the gradient, then one brighter line
// at y 240.
void DrawSelectBack(art::Canvas& cv, const Picture&) {
  cairo_t* cr = cv.cr;
  cairo_pattern_t* g = art::VGrad(0, 480, Hex(0x0C1430), Hex(0x080A1A));
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, 640, 480);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int x = 0; x < 640; x += 32) art::FillRect(cr, x, 0, 1, 480, Hex(0x18244A));
  for (int y = 0; y < 480; y += 32) art::FillRect(cr, 0, y, 640, 1, Hex(0x18244A));
  art::FillRect(cr, 70, 240, 500, 2, Hex(0x3050A0));
}

// Draws the ranking screen's parts into named cells: 36 name glyphs, rank labels, cursors, closing
// panels, the bottom bar and the style and ship tags.
void DrawRanking(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  // name glyphs: A-Z then 0-9, ink kept within ~30 px
  {  // one bold size for every glyph
    std::vector<std::pair<Rect, std::string>> glyphs;
    for (int c = 0; c < 36; ++c) {
      const Rect r = p.At("glyph" + std::to_string(c)).rect;
      // The box is the top-left 30 by 30 of each glyph cell. c 0-25 gives A-Z and 26-35 gives 0-9,
      // so c 30 is 4.
      glyphs.push_back({Rect{r.l, r.t, r.l + 30, r.t + 30}, std::string(1, c < 26 ? char('A' + c) : char('0' + c - 26))});
    }
    TextGroup(cr, glyphs, Caption(Hex(0xFFFFFF), Hex(0xA0D8FF)));
  }
  const char* ranks[5] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
  // The last two ranks share one colour.
  const Col rankCol[5] = {Hex(0xFFD040), Hex(0xD0D8E8), Hex(0xE09050), Hex(0x90B0E0), Hex(0x90B0E0)};
  for (int i = 0; i < 5; ++i) art::Text(cr, p.At("rank" + std::to_string(i + 1)).rect, ranks[i], Display(Hex(0xFFFFFF), rankCol[i]));
  {  // character cursor: glyph at (20, 60) inside
    const Rect c = p.At("charCursor").rect;
    art::Set(cr, kCyan);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, c.l + 10, c.t + 48, 60, 56);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
      // A triangle above and one below the box. For s -1 the base is at y 40 and the apex 22
      // higher, pointing up. For s 1 the base is at 112 and the apex at 134, pointing down.
      const double y = s < 0 ? c.t + 40 : c.t + 112;
      cairo_move_to(cr, c.l + 40, y + s * 22);
      cairo_line_to(cr, c.l + 26, y);
      cairo_line_to(cr, c.l + 54, y);
      cairo_close_path(cr);
      art::Set(cr, Hex(0xFFE040));
      cairo_fill(cr);
    }
  }
  for (int b = 0; b < 2; ++b) {
    const Rect c = p.At(b ? "closeBottom" : "closeTop").rect;
    // The two closing panels mirror each other. The gradient runs the other way, and the cyan edge
    // goes on the top panel's bottom edge and on the bottom panel's top edge.
    cairo_pattern_t* g = art::VGrad(c.t, c.b, b ? Hex(0x183060) : Hex(0x2A4A8A), b ? Hex(0x2A4A8A) : Hex(0x183060));
    cairo_set_source(cr, g);
    cairo_rectangle(cr, c.l, c.t, c.w(), c.h());
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    art::FillRect(cr, c.l, b ? c.t : c.b - 2, c.w(), 2, kCyan);
    art::TextStyle st = Caption(Hex(0xFFFFFF), Hex(0xB0E0FF));
    art::Text(cr, c.l + 200, c.t + 4, 240, 27, b ? "GOOD LUCK" : "ENTRY COMPLETE", st);
  }
  {
    const Rect d = p.At("divider").rect;
    // Fades from cyan on the left to transparent on the right.
    cairo_pattern_t* g = art::HGrad(d.l, d.r, kCyan, Hex(0x204080, 0.0));
    cairo_set_source(cr, g);
    cairo_rectangle(cr, d.l, d.t + 1, d.w(), 3);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  {
    const Rect c = p.At("rowIcon").rect;
    cairo_arc(cr, c.l + 12.5, c.t + 12.5, 9, 0, 2 * M_PI);
    art::Set(cr, Hex(0x3060C0));
    cairo_fill_preserve(cr);
    art::Set(cr, kCyan);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  {
    const Rect c = p.At("selectMark").rect;
    cairo_move_to(cr, c.l + 2, c.t + 1);
    cairo_line_to(cr, c.r - 2, c.t + 7.5);
    cairo_line_to(cr, c.l + 2, c.b - 1);
    cairo_close_path(cr);
    art::Set(cr, Hex(0xFFE040));
    cairo_fill(cr);
  }
  art::Text(cr, p.At("maxLabel").rect, "MAX", Caption(Hex(0xFFFFFF), Hex(0xFF9040)));
  art::Text(cr, p.At("sumLabel").rect, "SUM", Caption(Hex(0xFFFFFF), Hex(0xFF9040)));
  {
    const Rect c = p.At("bottomBar").rect;
    Panel(cr, c.l, c.t, c.w(), c.h(), Hex(0x4070C0), 6);
  }
  art::TextStyle head = Caption(Hex(0xFFFFFF), kCyan);
  head.tracking = 3;
  art::Text(cr, p.At("header").rect, "RANKING - TOP FIVE PILOTS", head);
  {
    // The bar lies at screen x -5 to 275, y 440; its caption (footerA) at x 90-200. The framed pair of
    // labels at x 300-480 shows the chosen row's play style and ship: the bar points at it.
    const Rect c = p.At("bottomBar").rect;
    for (int k = 0; k < 3; ++k) {
      // Three arrowheads pointing right, starting at x 214, 232 and 250 in the bar, each mixed 0.3
      // further toward white than the last.
      const double x = c.l + 214 + k * 18, cy = c.t + 20;
      cairo_move_to(cr, x, cy - 8);
      cairo_line_to(cr, x + 9, cy);
      cairo_line_to(cr, x, cy + 8);
      cairo_line_to(cr, x + 5, cy + 8);
      cairo_line_to(cr, x + 14, cy);
      cairo_line_to(cr, x + 5, cy - 8);
      cairo_close_path(cr);
      art::Set(cr, art::Mix(kCyan, Hex(0xFFFFFF), 0.3 * k));
      cairo_fill(cr);
    }
    art::TextStyle hint = Small(Hex(0xB8C8F0));
    hint.size = 11;
    hint.align = 0;
    art::Text(cr, c.l + 16, c.t + 10, 80, 20, "\xE2\x86\x91\xE2\x86\x93 ROW", hint);
  }
  art::TextStyle foot = Caption(Hex(0xFFFFFF), Hex(0xA0C0F0));
  foot.tracking = 1;
  art::Text(cr, p.At("footerA").rect, "TYPE & SHIP", foot);
  {
    // drawn over the type labels: a rim only, its inside left see-through
    const Rect c = p.At("footerB").rect;
    // Inset 1.5 px, so the 2-px stroke stays inside the cell.
    art::RoundRect(cr, c.l + 1.5, c.t + 1.5, c.w() - 3, c.h() - 3, 6);
    art::Set(cr, kCyan);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
      const double x = side ? c.r - 14 : c.l + 4;
      art::FillRect(cr, x, c.t + 4, 10, 2, Hex(0xFFFFFF));
      art::FillRect(cr, x, c.b - 6, 10, 2, Hex(0xFFFFFF));
    }
  }
  // Both style labels land at screen x 315 and the ship label at x 387; the trance label's cell is
  // only 40 px wide, so each style tag keeps to its cell's left 40 px and every tag shares one size.
  const char* labels[4] = {"styleLabel0", "styleLabel1", "shipLabel0", "shipLabel1"};
  const char* texts[4] = {"BOMB", "TRANCE", kShipNames[0], kShipNames[1]};
  const Col cols[4] = {Hex(0xFF7040), kViolet, kCyan, kAmber};
  for (int i = 0; i < 4; ++i) {
    const Rect c = p.At(labels[i]).rect;
    const bool style = i < 2;
    // Style tags take 38 px from 1 px inside the cell's left edge, ship tags 74 px from 3 px
    // inside. Each box is 1 px shorter than the cell at the top and at the bottom.
    const double x = style ? c.l + 1 : c.l + 3, w = style ? 38 : 74;
    art::RoundRect(cr, x, c.t + 1, w, c.h() - 2, 4);
    cairo_pattern_t* g = art::VGrad(c.t, c.b, art::Shade(cols[i], 0.55), art::Shade(cols[i], 0.25));
    art::FillAndStroke(cr, g, cols[i], 1);
    art::TextStyle st = Caption(Hex(0xFFFFFF), art::Mix(cols[i], Hex(0xFFFFFF), 0.6));
    st.size = 12;
    st.pad = 0;
    st.outlineWidth = 1.2;
    SqueezedText(cr, x + 1, c.t + 1, w - 2, c.h() - 2, texts[i], st, style ? 0.7 : 0.86);
  }
}

void DrawRankingBack(art::Canvas& cv, const Picture&) {
  cairo_t* cr = cv.cr;
  // Nebula paints the base first, and the stars go on top.
  Nebula(cr, 640, 480, Hex(0x2040A0), Hex(0x402080));
  Starfield(cr, 640, 480, 9, 160);
  // Five row boxes 80 px apart, covering y 50 to 432.
  for (int i = 0; i < 5; ++i) {
    art::RoundRect(cr, 40, 50 + 80 * i, 420, 62, 6);
    art::Set(cr, Hex(0x0E1630));
    cairo_fill_preserve(cr);
    art::Set(cr, Hex(0x2A3C70));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The side frame covers x 466-624 and y 26-446, the frame DrawChara's captions keep inside.
  art::RoundRect(cr, 466, 26, 158, 420, 8);
  art::Set(cr, Hex(0x2A3C70));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void DrawEntryBack(art::Canvas& cv, const Picture&) {
  cairo_t* cr = cv.cr;
  Nebula(cr, 640, 480, Hex(0x2060A0), Hex(0x802060));
  Starfield(cr, 640, 480, 13, 160);
  art::TextStyle st = Display(Hex(0xFFFFFF), kCyan);
  st.tracking = 4;
  art::Text(cr, 100, 50, 440, 50, "ENTER YOUR NAME", st);
  art::FillRect(cr, 100, 108, 440, 2, kCyan);
  // Three letter boxes 110 px apart, at x 209, 319 and 429.
  for (int i = 0; i < 3; ++i) {
    art::RoundRect(cr, 209 + 110 * i, 214, 52, 42, 5);
    art::Set(cr, Hex(0x101A38));
    cairo_fill_preserve(cr);
    art::Set(cr, Hex(0x3C5CA0));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  art::TextStyle hint = Small(Hex(0x8098C8));
  hint.align = 0.5;
  art::Text(cr, 120, 380, 400, 22, "UP / DOWN: LETTER    LEFT / RIGHT: MOVE    ENTER: OK", hint);
}

// For each play style, draws a glow and the pilot, then a caption under the picture.
void DrawChara(art::Canvas& cv, const Picture& p) {
  for (int s = 0; s < 2; ++s) {
    const Rect c = p.At("style" + std::to_string(s)).rect;
    cairo_t* cr = cv.cr;
    art::GlowDot(cr, c.l + 75, c.t + 190, 70, art::Alpha(s ? kViolet : Hex(0xFF7040), 0.5));
    DrawPilot(cr, c.l + 8, c.t + 8, 134, 370, s, true);
  }
  // both captions at one size, inside the frame the ranking draws around the picture (screen y 26-446
  // with the picture at y 30: its rows up to 416)
  for (int s = 0; s < 2; ++s) {
    const Rect c = p.At("style" + std::to_string(s)).rect;
    art::TextStyle st = Display(Hex(0xFFFFFF), s ? kViolet : Hex(0xFF7040));
    // Both captions take the size that fits kStyleNames[1] in 136 by 26, so they match.
    st.size = art::FitSize(cv.cr, 136, 26, kStyleNames[1], st);
    // The caption sits at y 382-408 in the cell.
    art::Text(cv.cr, c.l + 7, c.t + 382, 136, 26, kStyleNames[s], st);
  }
}

namespace {

// A sheet of the game's own art, drawn in memory to lift pictures from.
struct Sheet {
  // Renders a whole picture into its own canvas on construction, through the picture's draw
  // function, so cells can be copied out at any scale. pic must stay declared before canvas,
  // because members are initialised in declaration order and canvas takes its size from pic.
  const Picture& pic;
  art::Canvas canvas;
  Sheet(const char* file, DrawFn draw) : pic(PictureOf(file)), canvas(pic.width, pic.height) { draw(canvas, pic); }
  // The named cell scaled to fit a size x size box centred on (cx, cy).
  void Put(cairo_t* cr, const char* cell, double cx, double cy, double size) const {
    const Rect c = pic.At(cell).rect;
    // k fits the longer side to size. A 64 by 32 cell in a box of 14 gives k 0.21875 and is drawn
    // 14 by 7, centred on (cx, cy).
    const double k = size / std::max(c.w(), c.h());
    cairo_save(cr);
    cairo_rectangle(cr, cx - c.w() * k / 2, cy - c.h() * k / 2, c.w() * k, c.h() * k);
    cairo_clip(cr);
    // Maps the cell's centre onto (cx, cy) before scaling. The clip keeps the rest of the sheet
    // out.
    cairo_translate(cr, cx - (c.l + c.w() / 2.0) * k, cy - (c.t + c.h() / 2.0) * k);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, canvas.surface, 0, 0);
    // Best-quality filtering for the heavy downscale.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
  }
};

// A round badge with a picture in it, for the credit lines and the names.
void Badge(cairo_t* cr, double cx, double cy, double r, Col rim) {
  // Fills the circle with a dark vertical gradient and rims it. Callers draw the picture inside
  // afterwards.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  art::FillAndStroke(cr, art::VGrad(cy - r, cy + r, Hex(0x243058), Hex(0x0C1024)), rim, 1.2);
}

}  // namespace

// Draws the staff roll cells: headings, credit lines with small badges, three name blocks, the
// thanks and presenter cells, and the closing picture. Art is lifted from two in-memory sheets.
void DrawStaffRoll(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  // Both sheets are drawn in full here on every call, before anything is lifted from them.
  const Sheet bosses("Gra/Boss1.bmp", DrawBosses);
  const Sheet small("Gra/SEnemy1.bmp", DrawSmallEnemies);
  // Boss cells indexed by art codes 0-4, which is also the order of the row of bosses under the
  // presenter's name.
  const char* const kBossCells[5] = {"boss1", "boss2", "boss3", "boss4ship0Level", "boss5"};

  // Headings in the title lettering.
  {
    TitleLook head{Hex(0xFFFFFF), Hex(0xC0F0FF), Hex(0x3A9CFF)};
    head.glow = Hex(0x2a7cff, 0.8);
    head.glowWidth = 3;
    head.depth = 2;
    head.rimWidth = 2;
    head.tracking = 1.5;
    head.align = 0;
    const std::pair<const char*, const char*> tall[3] = {
        {"heading1", "STAFF"}, {"heading2", "CODE & SOUND"}, {"heading3", "GRAPHICS"}};
    const std::pair<const char*, const char*> low[2] = {{"heading4", "SPECIAL THANKS"}, {"heading5", "PRESENTED BY"}};
    // each heading shows on its own: each as large as its cell allows
    for (const auto& [cell, text] : tall) {
      const Rect c = p.At(cell).rect;
      TitleLettering(cr, c.l, c.t, c.w(), c.h(), text, head);
    }
    // The last two headings switch to warmer colours and glow.
    head.top = Hex(0xFFFFFF), head.mid = Hex(0xFFE8B0), head.bottom = Hex(0xFF9830);
    head.glow = Hex(0xFF8020, 0.7);
    for (const auto& [cell, text] : low) {
      const Rect c = p.At(cell).rect;
      TitleLettering(cr, c.l, c.t, c.w(), c.h(), text, head);
    }
  }

  // Credit lines: a small badge with a piece of the game at the left, the role beside it.
  {
    struct Line { const char* cell; const char* text; int art; };
    // art: 0-4 a boss, 5-9 an enemy, 10 the player's ship, 11 a note
    const Line lines[7] = {
        {"line6", "GAME DESIGN & PROGRAM", 10}, {"line7", "TITLE & BOSS THEMES", 11},
        {"line8", "STAGE MUSIC", 11},           {"line9", "ENEMY & BOSS PATTERNS", 2},
        {"line10", "SYSTEM DESIGN", 5},         {"line11", "SOUND EFFECTS", 11},
        {"line12", "PLAY TESTING", 6}};
    art::TextStyle st = Caption(Hex(0xFFFFFF), Hex(0xC8D8FF));
    st.align = 0;
    st.pad = 0;
    st.outlineWidth = 1.4;
    st.tracking = 0.5;
    // Starts high so the first min always takes a fitted size. Every line then uses the smallest
    // size any line needs, with the cell's width minus 20 px as room.
    double size = 1000;
    for (const Line& l : lines) {
      const Rect c = p.At(l.cell).rect;
      size = std::min(size, art::FitSize(cr, c.w() - 20, c.h(), l.text, st));
    }
    st.size = size;
    for (const Line& l : lines) {
      const Rect c = p.At(l.cell).rect;
      // The badge centre sits 8 px into the cell, and the text starts at x 19, just past the 7.5
      // radius.
      const double cx = c.l + 8, cy = c.t + 8;
      Badge(cr, cx, cy, 7.5, kCyan);
      if (l.art == 10) {
        // Scale 0.2 shrinks the ship to fit the 7.5 badge.
        DrawPlayerShip(cr, cx, cy, 0.2, 0, 0, false);
      } else if (l.art == 11) {
        cairo_arc(cr, cx - 1.5, cy + 3, 2.2, 0, 2 * M_PI);  // a note
        art::Set(cr, Hex(0xFFD080));
        cairo_fill(cr);
        art::FillRect(cr, cx + 0.2, cy - 4.5, 1.2, 7.5, Hex(0xFFD080));
        art::FillRect(cr, cx + 0.2, cy - 4.5, 3.5, 1.5, Hex(0xFFD080));
      } else if (l.art < 5) {
        bosses.Put(cr, kBossCells[l.art], cx, cy, 14);
      } else {
        // Art code 5 gives type06; any other code from 6 up gives type12.
        small.Put(cr, l.art == 5 ? "type06" : "type12", cx, cy, 13);
      }
      art::Text(cr, c.l + 19, c.t, c.w() - 19, c.h(), l.text, st);
    }
  }

  // The three names: a portrait badge with a piece of the game, the given name small over the family
  // name in large letters.
  {
    struct Name { const char* cell; const char* given; const char* family; };
    const Name names[3] = {
        {"nameA", "KAITO", "VELLAN"}, {"nameB", "NORA", "QUILLEN"}, {"nameC", "ELSA", "MORVAIN"}};
    TitleLook big{Hex(0xFFFFFF), Hex(0xFFE8C0), Hex(0xFFA040)};
    big.glow = Hex(0xFF9020, 0.6);
    big.glowWidth = 2;
    big.depth = 2;
    big.rimWidth = 1.8;
    big.align = 0;
    big.tracking = 1;
    // Family names share the smallest size any of the three needs in its cell minus 42 px, 28
    // high.
    double size = 1000;
    for (const Name& n : names) {
      const Rect c = p.At(n.cell).rect;
      size = std::min(size, TitleSize(cr, c.w() - 42, 28, n.family, big));
    }
    big.size = size;
    art::TextStyle small = Caption(Hex(0xFFFFFF), Hex(0xD0E0FF));
    small.align = 0;
    small.size = 11;
    small.tracking = 3;
    small.outlineWidth = 1.4;
    small.pad = 0;
    for (int i = 0; i < 3; ++i) {
      const Rect c = p.At(names[i].cell).rect;
      const double cx = c.l + 20, cy = c.t + 20;
      // The badge rims cycle through the three accent colours.
      Badge(cr, cx, cy, 18, i == 0 ? kCyan : i == 1 ? kAmber : kViolet);
      if (i == 0) DrawPlayerShip(cr, cx, cy, 0.5, 0, 0, false);
      // The second badge shows the second ship in trance.
      if (i == 1) DrawPlayerShip(cr, cx, cy, 0.5, 1, 0, true);
      if (i == 2) bosses.Put(cr, "boss3", cx, cy, 34);
      art::Text(cr, c.l + 44, c.t + 1, c.w() - 44, 11, names[i].given, small);
      TitleLettering(cr, c.l + 40, c.t + 11, c.w() - 40, 29, names[i].family, big);
    }
  }

  // Special thanks: both ships flank the words, in two lines to be large.
  {
    const Rect c = p.At("large16").rect;
    // the words sit close to the cell's top: their glow stays out of the name above
    cairo_save(cr);
    cairo_rectangle(cr, c.l, c.t, c.w(), c.h());
    // The clip keeps the ships and the glow inside the cell.
    cairo_clip(cr);
    DrawPlayerShip(cr, c.l + 20, c.t + 21, 0.62, 0, 1, false);
    DrawPlayerShip(cr, c.r - 20, c.t + 21, 0.62, 1, -1, false);
    TitleLook look{Hex(0xFFFFFF), Hex(0xD8ECFF), Hex(0x60A8FF)};
    look.glow = Hex(0x3080FF, 0.7);
    look.rimWidth = 2;
    look.glowWidth = 2;
    look.depth = 1;
    // Takes the smaller of the two words' fitted sizes, so both lines match.
    look.size = std::min(TitleSize(cr, c.w() - 80, 22, "ALL OUR", look), TitleSize(cr, c.w() - 80, 22, "PLAYERS", look));
    TitleLettering(cr, c.l + 40, c.t - 1, c.w() - 80, 22, "ALL OUR", look);
    TitleLettering(cr, c.l + 40, c.t + 20, c.w() - 80, 22, "PLAYERS", look);
    cairo_restore(cr);
  }
  // Presented by: the studio's name over two pictures, the game's five bosses lined up under the second.
  {
    const Rect a = p.At("large17").rect;
    TitleLook look{Hex(0xFFFFFF), Hex(0xD8F4FF), Hex(0x40B0FF)};
    look.glow = Hex(0x3080FF, 0.7);
    look.glowWidth = 3;
    look.depth = 2;
    look.rimWidth = 2;
    TitleLettering(cr, a.l, a.t + 2, a.w(), a.h() - 4, "NORTHWIND", look);
    const Rect b = p.At("large18").rect;
    art::TextStyle st = Caption(Hex(0xFFFFFF), Hex(0xB0D0F0));
    st.tracking = 4;
    st.pad = 1;
    art::Text(cr, b.l, b.t, b.w(), 17, "SOFTWORKS", st);
    // Five bosses 26 px apart, each scaled into a 23-px box centred 30 px below the cell's top.
    for (int i = 0; i < 5; ++i) bosses.Put(cr, kBossCells[i], b.l + 13 + i * 26, b.t + 30, 23);
  }
  // The closing picture, alone on the screen for six seconds: the words between the two ships, a line of
  // enemies below.
  {
    const Rect c = p.At("closing").rect;
    // Both ships are in trance, 26 px in from each side, and the words fill the space between them
    // with 56 px clear on each side.
    DrawPlayerShip(cr, c.l + 26, c.t + 25, 0.72, 0, 0, true);
    DrawPlayerShip(cr, c.r - 26, c.t + 25, 0.72, 1, 0, true);
    TitleLook look{Hex(0xFFFFFF), Hex(0xC8F0FF), Hex(0x3A8CFF)};
    look.glow = Hex(0x3080FF, 0.9);
    look.glowWidth = 5;
    look.depth = 3;
    look.tracking = 3;
    look.italic = true;
    TitleLettering(cr, c.l + 56, c.t, c.w() - 112, c.h() - 2, "THANK YOU FOR PLAYING", look);
  }
}

}  // namespace pics

namespace pics {

namespace {
// The face for the Japanese lettering of the start-up question (Debian package fonts-vlgothic).
constexpr const char* kJapaneseFamily = "VL Gothic";
constexpr const char* kQuestion = "フルスクリーンで起動しますか？";
}  // namespace

// Checks that the face covers every glyph of the question. It shapes the text on a throwaway 8 by
// 8 surface and fails if shaping fails, yields no glyphs, or gives any glyph index 0. On failure
// it prints the reason, and the result is only returned.
bool JapaneseFontReady() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(s);
  cairo_select_font_face(cr, kJapaneseFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 20);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  // A length of -1 makes cairo read the string up to its terminator.
  bool ok = cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, kQuestion, -1, &glyphs, &count, nullptr,
                                             nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            count > 0;
  for (int i = 0; ok && i < count; ++i) ok = glyphs[i].index != 0;  // 0: the face has no such glyph
  // Everything created here is released before returning.
  cairo_glyph_free(glyphs);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  if (!ok)
    std::fprintf(stderr,
                 "assetgen: the font \"%s\" with Japanese glyphs is missing; install the Debian package "
                 "fonts-vlgothic (scripts/deps does)\n",
                 kJapaneseFamily);
  return ok;
}

void DrawStartup(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  art::TextStyle jp = Caption(Hex(0xFFFFFF), Hex(0xC8E4FF));
  jp.family = kJapaneseFamily;
  jp.bold = false;
  jp.outlineWidth = 2;
  art::TextStyle en = Small(Hex(0xC8D4F0));
  en.align = 0.5;
  en.size = 16;

  const Rect q = p.At("question").rect;
  // The panel is inset 40 px at the sides and 4 px at top and bottom, and the text is inset 20 px
  // further.
  Panel(cr, q.l + 40, q.t + 4, q.w() - 80, q.h() - 8, kCyan, 10);
  art::TextStyle jpBig = jp;
  jpBig.maxSize = 34;
  // maxSize caps the fitted question at 34.
  art::Text(cr, q.l + 60, q.t + 22, q.w() - 120, 56, kQuestion, jpBig);
  art::Text(cr, q.l + 60, q.t + 90, q.w() - 120, 28, "Start in full screen?  (No: a 640 \xC3\x97 480 window)", en);

  struct Answer { const char* cell; const char* jp; const char* en; bool lit; };
  // Unlit and lit versions of both answers, each in its own cell.
  const Answer answers[4] = {{"yes", "はい", "YES: full screen", false},
                             {"no", "いいえ", "NO: window", false},
                             {"yesLit", "はい", "YES: full screen", true},
                             {"noLit", "いいえ", "NO: window", true}};
  for (const Answer& a : answers) {
    const Rect c = p.At(a.cell).rect;
    art::RoundRect(cr, c.l + 3, c.t + 3, c.w() - 6, c.h() - 6, 8);
    cairo_pattern_t* g = a.lit ? art::VGrad(c.t, c.b, Hex(0x3A5CB0), Hex(0x16285A))
                               : art::VGrad(c.t, c.b, Hex(0x1A2038), Hex(0x0E1222));
    // A lit answer gets the brighter gradient and a 3-px rim. Unlit ones get a 1.5-px rim and
    // greyed Japanese and English text.
    art::FillAndStroke(cr, g, a.lit ? Hex(0xFFD050) : Hex(0x505A78), a.lit ? 3 : 1.5);
    art::TextStyle big = jp;
    big.size = 26;
    if (!a.lit) big.top = big.bottom = Hex(0x9AA4C0);
    art::Text(cr, c.l + 6, c.t + 6, c.w() - 12, 32, a.jp, big);
    art::TextStyle small = en;
    small.size = 12;
    if (a.lit) small.top = small.bottom = Hex(0xFFE8A0);
    else small.top = small.bottom = Hex(0x8890A8);
    art::Text(cr, c.l + 6, c.t + 38, c.w() - 12, 16, a.en, small);
  }
  // Three pairs, so the leftover width is split into two gaps.
  KeyLegend(cr, p.At("hint").rect, {{"\xE2\x86\x90 \xE2\x86\x92", "CHOOSE"}, {"Z / RETURN / B / START", "CONFIRM"},
                                    {"ESC", "QUIT"}});
}

}  // namespace pics
