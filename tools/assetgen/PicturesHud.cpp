// Overlays of the play field and the side panel: banners, gauges, score, tally, continue, game over.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>

#include "PictureArt.h"
#include "PicturesShared.h"

namespace pics {
namespace {

using art::Col;
using art::Hex;

// Palette shared by the drawing functions below; the side panel, gauges and result screen pick
// from these instead of repeating the hex values.
const Col kCyan = Hex(0x50E0FF), kAmber = Hex(0xFFB040), kRed = Hex(0xFF3840), kPale = Hex(0xE8F0FF);

// Digits 0-9 in cells `cellW` apart, each centred in the left `inkW` px of its cell.
void DigitStrip(cairo_t* cr, double x, double y, double cellW, double h, double inkW, art::TextStyle st) {
  // st is a by-value copy, so forcing the monospaced family and a 0.5 pad here changes only this
  // strip, whatever the caller's style carried.
  st.family = "DejaVu Sans Mono";
  st.pad = 0.5;
  // Digit d lands at x + cellW*d, so a strip is 10*cellW wide. DigitStrip(cr, 0, 190, 20, 30, 20,
  // ...) puts '7' at x 140-160, y 190-220, and the whole strip spans x 0-200.
  for (int d = 0; d < 10; ++d) art::Text(cr, x + cellW * d, y, inkW, h, std::to_string(d), st);
}

void Bomb(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The gradient's inner circle is moved up and left by 0.35r, so the highlight sits off centre.
  // With r = 11 it starts at (cx - 3.85, cy - 3.85) and fades out to the full circle of radius r.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.8, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.85, 0.25, 0.15);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.06, 0.06);
  // FillAndStroke uses the circle path left by cairo_arc above, so no other path call may come
  // between the two.
  art::FillAndStroke(cr, g, Hex(0x0C0A12), 1.2);
  // A small block straddling the top of the circle, from cy - 1.25r to cy - 0.85r, so it overlaps
  // the circle by 0.15r. With r = 11 it is 6.6 x 4.4 px.
  art::FillRect(cr, cx - r * 0.3, cy - r * 1.25, r * 0.6, r * 0.4, Hex(0x8C8C9C));
  // Glow placed above the block and to the right of centre, at (cx + 0.3r, cy - 1.4r).
  art::GlowDot(cr, cx + r * 0.3, cy - r * 1.4, r * 0.45, Hex(0xFFE080));
}

void Times(cairo_t* cr, double x, double y, double s, Col c) {
  // Caption style built from c, with a Shade of c at 0.7 as its second colour. The sign is then
  // fitted into an s x s box at (x, y).
  art::TextStyle st = Caption(c, art::Shade(c, 0.7));
  art::Text(cr, x, y, s, s, "\xC3\x97", st);  // ×
}

// Brushed-metal frame fill for the side columns.
void MetalColumn(cairo_t* cr, double x, double w, double h, bool leftSide) {
  // A horizontal ramp across the column's width. The extra stop at 0.5 breaks the straight blend
  // between the two ends.
  cairo_pattern_t* g = art::HGrad(x, x + w, Hex(0x1C2234), Hex(0x2A3148));
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.15, 0.18, 0.27);
  cairo_set_source(cr, g);
  // Every column starts at y 0 and runs the full height h; only x and w place it.
  cairo_rectangle(cr, x, 0, w, h);
  cairo_fill(cr);
  // The pattern is only needed for the fill just done, so it is released here. MetalColumn creates
  // a new one on each call.
  cairo_pattern_destroy(g);
  // One-pixel scan lines every 4 px. For h = 480 that is 120 lines, at y 0, 4, ..., 476.
  for (int y = 0; y < h; y += 4) art::FillRect(cr, x, y, w, 1, Hex(0x20263A, 0.6));
  // bright inner rim toward the play field
  const double rimX = leftSide ? x + w - 6 : x;
  // With w = 120, the left column at x 0 gets its 6-px rim at x 114-120, on its right edge. The
  // right column at x 520 gets it at 520-526, on its left edge, so both rims face the gap between
  // the columns.
  art::FillRect(cr, rimX, 0, 6, h, Hex(0x3C4868));
  // The 2-px accent sits on the rim's inner side: x 118-120 for the left column and 520-522 for
  // the right.
  art::FillRect(cr, leftSide ? rimX + 4 : rimX, 0, 2, h, kCyan);
}

void Socket(cairo_t* cr, double x, double y, double w, double h) {
  // The outline is 2 px larger than w x h on every side, so the requested box stays free inside
  // the border for whatever is placed in it later.
  art::RoundRect(cr, x - 2, y - 2, w + 4, h + 4, 3);
  art::Set(cr, Hex(0x0E1220));
  // fill_preserve keeps the rounded path, so the same outline can be stroked next without
  // rebuilding it.
  cairo_fill_preserve(cr);
  art::Set(cr, Hex(0x56648C));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

void DrawReady(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  TitleLook ready{Hex(0xFFFFFF), Hex(0xB8F4FF), Hex(0x2A8CFF)};
  ready.glow = Hex(0x3090FF, 0.9);
  ready.glowWidth = 5;
  ready.depth = 3;
  ready.italic = true;
  ready.tracking = 4;
  // Each named cell comes from p.At(...). READY uses only the cell's top-left corner and a fixed
  // 200 x 40 box, not the cell's own size.
  TitleLettering(cr, p.At("ready").rect.l, p.At("ready").rect.t, 200, 40, "READY", ready);
  {  // "STAGE" in the same lettering, smaller, with a short underline
    const Rect c = p.At("stage").rect;
    TitleLook st{Hex(0xFFFFFF), Hex(0xD8F0FF), Hex(0x60A8FF)};
    st.glow = Hex(0x3090FF, 0.7);
    st.glowWidth = 3;
    st.depth = 2;
    st.rimWidth = 2;
    st.italic = true;
    // Uses the cell's full width but 2 px less than its height for the smaller STAGE lettering.
    TitleLettering(cr, c.l, c.t, c.w(), c.h() - 2, "STAGE", st);
  }
  const Rect bar = p.At("bar").rect;
  // The ramp runs from opaque at the bar's left end to fully transparent at its right. The stop at
  // 0.1 sets the colour just after the start.
  cairo_pattern_t* g = art::HGrad(bar.l, bar.r, Hex(0x2080FF), Hex(0x50E0FF, 0.0));
  cairo_pattern_add_color_stop_rgba(g, 0.1, 0.4, 0.9, 1, 1);
  // A 4-px strip from bar.t + 3 to bar.t + 7. The 30 x 8 block below covers its left end, from
  // bar.t + 1 to bar.t + 9.
  art::RoundRect(cr, bar.l, bar.t + 3, bar.w(), 4, 2);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  art::FillRect(cr, bar.l, bar.t + 1, 30, 8, kPale);
  TitleLook num{Hex(0xFFFFFF), Hex(0xFFE0A0), Hex(0xFF8A20)};
  num.glow = Hex(0xFF9020, 0.8);
  num.glowWidth = 3;
  num.depth = 3;
  num.italic = true;
  // 1000 only seeds the minimum. Each digit 1-4 is measured for a 30 x 40 box and the smallest
  // fitting size wins. If '1' fits at 34 and '4' at 31, all four are drawn at 31.
  double size = 1000;
  for (int n = 1; n <= 4; ++n) size = std::min(size, TitleSize(cr, 30, 40, std::to_string(n), num));
  num.size = size;
  for (int n = 1; n <= 4; ++n) {
    const Rect c = p.At("number" + std::to_string(n)).rect;
    TitleLettering(cr, c.l, c.t, c.w(), c.h(), std::to_string(n), num);
  }
  const Rect five = p.At("number5").rect;
  // last is copied after num.size was set, so the '5' gets the shared size even though it was
  // never measured.
  TitleLook last = num;  // the final stage's number in red
  last.mid = Hex(0xFFB0A8), last.bottom = Hex(0xFF2830), last.glow = Hex(0xFF3020, 0.8);
  TitleLettering(cr, five.l, five.t, 30, 40, "5", last);
  art::TextStyle fin = Caption(Hex(0xFFF0E8), kRed);
  fin.italic = true;
  fin.outline = Hex(0x300406);
  // FINAL starts 28 px into the 30-px box of the '5', so the word begins just where the digit's
  // box ends.
  art::Text(cr, five.l + 28, five.t + 9, 52, 22, "FINAL", fin);
  for (int s = 1; s <= 5; ++s) {
    art::TextStyle st = Caption(Hex(0xFFFFFF), Hex(0xB0C8FF));
    st.align = 0;
    st.tracking = 1;
    st.glow = Hex(0x2060C0, 0.6);
    st.glowWidth = 2;
    // Cells name1..name5 take kStageNames[0..4], so that array must hold at least five entries.
    art::Text(cr, p.At("name" + std::to_string(s)).rect, kStageNames[s - 1], st);
  }
  // the shutter: constant down each column (the game stretches it 26 times), rims at both sides
  const Rect sh = p.At("shutter").rect;
  // Both ends are the same colour. The stops add bright, narrow rims at 2% and 98%, dark bands at
  // 5% and 95%, and a lighter middle. Since the ramp is horizontal, each column is uniform from
  // top to bottom, which the stretching described above relies on.
  g = art::HGrad(sh.l, sh.r, Hex(0x3A4460), Hex(0x3A4460));
  cairo_pattern_add_color_stop_rgb(g, 0.02, 0.55, 0.62, 0.78);
  cairo_pattern_add_color_stop_rgb(g, 0.05, 0.16, 0.19, 0.28);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.22, 0.26, 0.36);
  cairo_pattern_add_color_stop_rgb(g, 0.95, 0.16, 0.19, 0.28);
  cairo_pattern_add_color_stop_rgb(g, 0.98, 0.55, 0.62, 0.78);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, sh.l, sh.t, sh.w(), sh.h());
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Grooves every 20 px, starting 20 px in and stopping before the last 15 px. Each groove is a
  // dark line with a light line one pixel to its right. For a 200-px shutter at x 0 that gives
  // nine grooves, at 20, 40, ..., 180.
  for (int x = sh.l + 20; x < sh.r - 15; x += 20) {
    art::FillRect(cr, x, sh.t, 1, sh.h(), Hex(0x12161E));
    art::FillRect(cr, x + 1, sh.t, 1, sh.h(), Hex(0x56607A));
  }
}

// Nothing here reads the Picture: every slot sits at fixed canvas coordinates. The two 120-px
// columns leave x 120-520 between them.
void DrawSideFrame(art::Canvas& cv, const Picture&) {
  cairo_t* cr = cv.cr;
  MetalColumn(cr, 0, 120, 480, true);
  MetalColumn(cr, 520, 120, 480, false);
  // left column slots
  Socket(cr, 10, 3, 100, 30);
  Socket(cr, 9, 40, 100, 120);
  art::TextStyle lab = Caption(Hex(0xFFFFFF), Hex(0x9CC8FF));
  lab.align = 0;
  art::Text(cr, 8, 222, 104, 20, "TOTAL CHAIN", lab);
  Socket(cr, 40, 244, 62, 25);
  art::Text(cr, 8, 272, 104, 20, "MAX CHAIN", lab);
  Socket(cr, 40, 294, 62, 25);
  // Two rows share one pattern: an item on the left, a multiplication sign at x 44, and a 20 x 30
  // socket at x 69. The first row's item is a bomb; the second's is a 30 x 35 socket.
  Bomb(cr, 26, 363, 11);
  Times(cr, 44, 350, 22, kPale);
  Socket(cr, 69, 346, 20, 30);
  Socket(cr, 10, 410, 30, 35);
  Times(cr, 44, 415, 22, kPale);
  Socket(cr, 69, 411, 20, 30);
  // right column slots
  Socket(cr, 530, 3, 100, 30);
  Socket(cr, 530, 40, 100, 120);
  // r is only a copy of the left column's label style, so both columns' captions match.
  art::TextStyle r = lab;
  art::Text(cr, 540, 176, 100, 20, "STAGE", r);
  Socket(cr, 540, 200, 100, 130);
  art::Text(cr, 536, 337, 100, 18, "STATUS", r);
  // Four stacked 25-px sockets at y 357, 382, 407 and 432. Their borders reach y 459.
  for (int i = 0; i < 4; ++i) Socket(cr, 536, 357 + 25 * i, 100, 25);
  // A muted caption near the bottom of the left column, below the last socket.
  art::Text(cr, 8, 456, 104, 18, "VORTELLA", Caption(Hex(0x6C7CA0), Hex(0x485470)));
}

void DrawSide(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  // Each pass draws every piece of variant i: the labels, the small icon and both pictures. The
  // ternaries pick that variant's colours. kStyleNames and kShipNames must each hold two entries.
  for (int i = 0; i < 2; ++i) {
    Rect c = p.At("styleLabel" + std::to_string(i)).rect;
    Panel(cr, c.l, c.t, c.w(), c.h(), i ? Hex(0xA070FF) : Hex(0xFF7040), 3);
    art::Text(cr, c, kStyleNames[i], Caption(Hex(0xFFFFFF), i ? Hex(0xD0B8FF) : Hex(0xFFC0A0)));
    c = p.At("shipLabel" + std::to_string(i)).rect;
    Panel(cr, c.l, c.t, c.w(), c.h(), i ? kAmber : kCyan, 3);
    art::Text(cr, c, kShipNames[i], Caption(Hex(0xFFFFFF), i ? Hex(0xFFD8A0) : Hex(0xB0F0FF)));
    c = p.At("shipIcon" + std::to_string(i)).rect;
    DrawPlayerShip(cr, c.l + 15, c.t + 18, 0.5, i, 0, false);
    c = p.At("stylePicture" + std::to_string(i)).rect;
    Panel(cr, c.l, c.t, c.w(), c.h(), i ? Hex(0xA070FF) : Hex(0xFF7040), 4);
    // The pilot is inset 3 px on every side of its panel.
    DrawPilot(cr, c.l + 3, c.t + 3, c.w() - 6, c.h() - 6, i, false);
    c = p.At("shipPicture" + std::to_string(i)).rect;
    Panel(cr, c.l, c.t, c.w(), c.h(), i ? kAmber : kCyan, 4);
    DrawPlayerShip(cr, c.l + 50, c.t + 58, 1.35, i, 0, false);
  }
  // lamps and lampCol are parallel: index i pairs a label with its colour.
  const char* lamps[4] = {"OVERHEAT", "CHARGE", "TRANCE", "CHAIN"};
  const Col lampCol[4] = {kRed, kAmber, Hex(0xFF60E0), kCyan};
  for (int i = 0; i < 4; ++i) {
    const Rect c = p.At("lamp" + std::to_string(i)).rect;
    art::RoundRect(cr, c.l + 1, c.t + 1, c.w() - 2, c.h() - 2, 4);
    // The top of each lamp is the colour mixed 35% toward white, and the bottom a Shade of it at
    // 0.45, so all four lamps share one look in different hues.
    cairo_pattern_t* g = art::VGrad(c.t, c.b, art::Mix(lampCol[i], Hex(0xFFFFFF), 0.35), art::Shade(lampCol[i], 0.45));
    art::FillAndStroke(cr, g, Hex(0xFFFFFF, 0.8), 1);
    art::Text(cr, c, lamps[i], Caption(Hex(0xFFFFFF), Hex(0xFFFFFF)));
  }
  {
    const Rect c = p.At("chainCaption").rect;
    art::TextStyle st = Display(Hex(0xFFFFFF), Hex(0xFF9040));
    st.align = 0;
    art::Text(cr, c.l + 20, c.t + 4, 80, 32, "CHAIN", st);
  }
  {
    const Rect c = p.At("chainBackdrop").rect;  // behind digits at backdrop x 40-100, y 20-45
    // The plate covers x +30 to +190 and y +14 to +50 of the cell, enclosing the digit area named
    // above. The 2-px line at +50 below sits just under its lower edge.
    art::RoundRect(cr, c.l + 30, c.t + 14, 160, 36, 10);
    cairo_pattern_t* g = art::HGrad(c.l + 30, c.r - 10, Hex(0x301020), Hex(0x402040));
    art::FillAndStroke(cr, g, Hex(0xFF7040), 2);
    art::FillRect(cr, c.l + 40, c.t + 50, 140, 2, Hex(0xFFB060));
    art::Text(cr, c.l + 30, c.t, 100, 14, "DETONATION", Small(Hex(0xFFC8A0)));
  }
  // Both strips sit at absolute canvas positions, not in named cells. Each is 200 px wide, in
  // cells of 20 px; the first is 30 px tall and the second 25 px.
  DigitStrip(cr, 0, 190, 20, 30, 20, Caption(Hex(0xFFFFFF), Hex(0xA8D8FF)));
  DigitStrip(cr, 0, 240, 20, 25, 20, Caption(Hex(0xFFF0C0), Hex(0xFFA040)));
  for (int s = 1; s <= 5; ++s) {
    const Rect c = p.At("stagePicture" + std::to_string(s)).rect;
    // One emblem per stage, numbered 1-5, each filling its stagePicture cell.
    DrawStageEmblem(cr, c.l, c.t, c.w(), c.h(), s);
  }
  {  // slash bar: label x 0-52, slot x 52-172, cap
    const Rect f = p.At("slashFrame").rect;
    // The empty frame: a 188 x 20 outline, a dark slot at x 52-172 and a lighter cap at x 174-186,
    // all relative to the cell.
    art::RoundRect(cr, f.l + 1, f.t + 5, 188, 20, 4);
    art::Set(cr, Hex(0x141A2C));
    cairo_fill_preserve(cr);
    art::Set(cr, Hex(0x8090B8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    art::FillRect(cr, f.l + 52, f.t + 8, 120, 14, Hex(0x080A14));
    art::FillRect(cr, f.l + 174, f.t + 8, 12, 14, Hex(0x5A6888));
    art::Text(cr, f.l + 2, f.t + 5, 50, 20, "SLASH", Caption(Hex(0xFFFFFF), Hex(0x9CB0D8)));
    const Col fills[2] = {kCyan, kAmber};
    for (int i = 0; i < 2; ++i) {
      const Rect c = p.At("slashFill" + std::to_string(i)).rect;
      // The filled variants reuse the frame's outline shape but are filled only, with no stroke.
      art::RoundRect(cr, c.l + 1, c.t + 5, 188, 20, 4);
      art::Set(cr, Hex(0x182038));
      cairo_fill(cr);
      art::Text(cr, c.l + 2, c.t + 5, 50, 20, "SLASH", Caption(Hex(0xFFFFFF), fills[i]));
      cairo_pattern_t* g = art::VGrad(c.t + 8, c.t + 22, art::Mix(fills[i], Hex(0xFFFFFF), 0.6), art::Shade(fills[i], 0.55));
      cairo_set_source(cr, g);
      // The fill runs 136 px, from x 52 to 188, so it covers past the empty slot's end at 172 and
      // also the cap's place.
      cairo_rectangle(cr, c.l + 52, c.t + 8, 136, 14);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      // Dividers every 10 px from x +60 while below +188: 13 lines, at 60, 70, ..., 180.
      for (int x = c.l + 60; x < c.l + 188; x += 10) art::FillRect(cr, x, c.t + 8, 1, 14, art::Shade(fills[i], 0.4));
    }
  }
}

void DrawBossName(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  const Rect band = p.At("band").rect;  // rows 5-14 and 70-79 stay black for the running dots
  // 4-px bars at the very top and bottom of the band. Between them, rows 4-15 and the rows below
  // +69 are not painted here.
  art::FillRect(cr, band.l, band.t, band.w(), 4, kRed);
  art::FillRect(cr, band.l, band.b - 4, band.w(), 4, kRed);
  cairo_save(cr);
  cairo_rectangle(cr, band.l, band.t + 16, band.w(), 53);
  // The clip limits the stripes to the 53 rows from t + 16 to t + 69, so their slanted ends cannot
  // spill into the rows kept black.
  cairo_clip(cr);
  art::FillRect(cr, band.l, band.t + 16, band.w(), 53, Hex(0x2A0608));
  // Each stripe is a 14-px-wide parallelogram leaning 53 px left over 53 rows, repeated every 28
  // px. The loop starts 60 px before the band and ends 60 px after it, so the slanted ends still
  // cover both corners. All stripes form one path, filled once below.
  for (int x = -60; x < band.w() + 60; x += 28) {
    cairo_move_to(cr, band.l + x, band.t + 16);
    cairo_line_to(cr, band.l + x + 14, band.t + 16);
    cairo_line_to(cr, band.l + x + 14 - 53, band.t + 69);
    cairo_line_to(cr, band.l + x - 53, band.t + 69);
    cairo_close_path(cr);
  }
  art::Set(cr, Hex(0x5A1010));
  cairo_fill(cr);
  art::FillRect(cr, band.l, band.t + 16, band.w(), 2, Hex(0xFF6050));
  art::FillRect(cr, band.l, band.t + 67, band.w(), 2, Hex(0xFF6050));
  // Restoring drops the clip before the captions are drawn.
  cairo_restore(cr);
  art::TextStyle warn = Display(Hex(0xFFFFFF), Hex(0xFF2830));
  warn.tracking = 4;
  warn.italic = true;
  warn.outline = Hex(0x300406);
  art::Text(cr, p.At("warning").rect, "WARNING", warn);
  art::TextStyle appr = Caption(Hex(0xFFF0E8), Hex(0xFF8070));
  appr.italic = true;
  appr.tracking = 1;
  appr.outline = Hex(0x300406);
  art::Text(cr, p.At("approaching").rect, "APPROACHING", appr);
  art::SolidBlock(cr, p.At("dot").rect, Hex(0xFF5040), 2);
  // every name in one lettering: a small spaced title over one big word, all at the same size
  const char* names[6] = {"name1", "name2", "name3", "name4ship0", "name4ship1", "name5"};
  const char* titles[6] = {"GRAND", "BRASS", "SERAPH", "RIVAL", "RIVAL", "VORTEX"};
  const char* words[6] = {"TRIDENT", "COLOSSUS", "LANCE", "TEMPEST", "LANCER", "HEART"};
  constexpr double kTitleH = 17;
  art::TextStyle big = Display(Hex(0xFFF8E8), Hex(0xFF4028));
  big.italic = true;
  big.outline = Hex(0x300406);
  big.outlineWidth = 2.2;
  big.glow = Hex(0xFF2010, 0.7);
  big.glowWidth = 3;
  big.tracking = 1;
  big.pad = 3;
  double size = 1000;
  // Each word is fitted into its cell minus the title band. The smallest fit becomes the shared
  // size, so every name is drawn at the same size.
  for (int i = 0; i < 6; ++i) {
    Rect c = p.At(names[i]).rect;
    // Cell 3 is cut to 320 px wide before fitting, both here and when drawing below, so both
    // passes see the same box.
    if (i == 3) c.r = c.l + 320;  // drawn 15 px right of the others: keep the lettering left
    size = std::min(size, art::FitSize(cr, c.w(), c.h() - kTitleH, words[i], big));
  }
  big.size = size;
  art::TextStyle small = Caption(Hex(0xFFE0C8), Hex(0xFF9070));
  small.size = 12;
  small.tracking = 5;
  small.outline = Hex(0x300406);
  small.outlineWidth = 1.4;
  for (int i = 0; i < 6; ++i) {
    Rect c = p.At(names[i]).rect;
    if (i == 3) c.r = c.l + 320;
    // The big word starts at t + 14, three rows above the title band's end, and takes the rest of
    // the cell's height.
    art::Text(cr, c.l, c.t + kTitleH - 3, c.w(), c.h() - kTitleH + 3, words[i], big);
    art::Text(cr, c.l, c.t + 1, c.w(), kTitleH - 2, titles[i], small);
    // thin rules either side of the small title
    const double tw = 12 * 0.78 * std::strlen(titles[i]) + 5 * (std::strlen(titles[i]) - 1);
    const double cx = c.l + c.w() / 2.0, y = c.t + 1 + (kTitleH - 2) / 2.0;
    for (int s = -1; s <= 1; s += 2) {
      // A rule starts 8 px beyond the title's half-width and runs 46 px further, but stops 6 px
      // short of the cell's edge. For GRAND, x0 = cx ± 41.4 and x1 = cx ± min(w/2 - 6, 79.4).
      const double x0 = cx + s * (tw / 2 + 8), x1 = cx + s * std::min(c.w() / 2.0 - 6, tw / 2 + 46);
      cairo_pattern_t* g = art::HGrad(x0, x1, Hex(0xFF6040), Hex(0xFF6040, 0.0));
      cairo_set_source(cr, g);
      // On the left side x1 < x0, so min and abs turn the span into a rectangle with a positive
      // width. The gradient still fades outward from x0.
      cairo_rectangle(cr, std::min(x0, x1), y - 1, std::abs(x1 - x0), 2);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
  }
}

// A key cap: a raised rounded box with its letter.
void KeyCap(cairo_t* cr, double x, double y, double w, double h, const char* label, Col rim) {
  // The darker box, 3 px lower, shows below the face. The face is 4 px shorter, so a thin band of
  // the darker colour gives the cap its depth.
  art::RoundRect(cr, x, y + 3, w, h - 3, 5);
  art::Set(cr, art::Shade(rim, 0.35));
  cairo_fill(cr);
  art::RoundRect(cr, x, y, w, h - 4, 5);
  art::FillAndStroke(cr, art::VGrad(y, y + h - 4, Hex(0xF4F8FF), Hex(0xB8C4DC)), rim, 1.5);
  art::TextStyle st = Caption(Hex(0x10162A), Hex(0x243050));
  // Setting outlineWidth to 0 drops the caption outline, so the letter reads cleanly on the light
  // face.
  st.outlineWidth = 0;
  art::Text(cr, x, y, w, h - 4, label, st);
}

void DrawContinue(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  {  // the title: slanted heavy lettering between two tapering rules, a chevron on each side
    const Rect t = p.At("title").rect;
    for (int s = -1; s <= 1; s += 2) {
      // Two rules at t.t + 13 and t.t + 97, 42 px either side of the centre line at t.t + 55.
      const double y = t.t + 55 + s * 42;
      // Both ends are fully transparent and only the middle stop is opaque, so each rule fades out
      // at both ends.
      cairo_pattern_t* g = art::HGrad(t.l + 10, t.l + 390, Hex(0x50E0FF, 0.0), Hex(0x50E0FF, 0.0));
      cairo_pattern_add_color_stop_rgba(g, 0.5, 0.45, 0.9, 1.0, 1);
      cairo_set_source(cr, g);
      cairo_rectangle(cr, t.l + 10, y - 1.5, 380, 3);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    for (int side = 0; side < 2; ++side) {
      // The left chevron's base is at x + 12 and the right one's at + 388. dir turns each tip
      // toward the centre, 14 px in.
      const double x = side ? t.l + 388 : t.l + 12, dir = side ? -1 : 1, cy = t.t + 55;
      cairo_move_to(cr, x, cy - 14);
      cairo_line_to(cr, x + dir * 14, cy);
      cairo_line_to(cr, x, cy + 14);
      cairo_close_path(cr);
      art::Set(cr, kAmber);
      cairo_fill(cr);
    }
    TitleLook st{Hex(0xFFFFFF), Hex(0xB8F4FF), Hex(0x2A8CFF)};
    st.italic = true;
    st.tracking = 3;
    st.glow = Hex(0x2070FF, 0.9);
    st.glowWidth = 7;
    st.depth = 4;
    st.rimWidth = 3;
    // The lettering box runs from x + 30 to + 370, just inside the chevron tips at + 26 and + 374.
    TitleLettering(cr, t.l + 30, t.t + 16, 340, 78, "CONTINUE?", st);
  }
  const Rect bar = p.At("cursorBar").rect;
  cairo_pattern_t* g = art::HGrad(bar.l, bar.r, Hex(0x2060C0), Hex(0x102040));
  art::RoundRect(cr, bar.l + 1, bar.t + 2, bar.w() - 2, bar.h() - 4, 8);
  art::FillAndStroke(cr, g, kCyan, 2);
  art::TextStyle item = Caption(Hex(0xFFFFFF), Hex(0xA0F0FF));
  item.outlineWidth = 2;
  art::Text(cr, p.At("yes").rect, "YES", item);
  // YES is already drawn with the unchanged style; only the bottom colour is changed for NO.
  item.bottom = Hex(0xFFB0A0);
  art::Text(cr, p.At("no").rect, "NO", item);

  // The picture sits right of the two answers (screen x 240-520, y 180-480): the answers' rows
  // are its rows 70-110 (YES) and 170-210 (NO); the keys that answer stand between them.
  const Rect pic = p.At("picture").rect;
  Panel(cr, pic.l, pic.t, pic.w(), pic.h(), Hex(0xFF7040), 8);
  DrawPilot(cr, pic.l + 120, pic.t + 16, 150, 150, 0, false);
  art::TextStyle small = Small(Hex(0xC8D4F0));
  small.size = 12;
  art::Text(cr, pic.l + 12, pic.t + 14, 110, 16, "\xE2\x86\x91 \xE2\x86\x93  CHOOSE", small);
  // The keys occupy picture rows 122-156, and CONFIRM sits 20 px above them. This keeps the prompt
  // inside the gap between the YES and NO rows described above.
  const double ky = pic.t + 122;
  art::Text(cr, pic.l + 12, ky - 20, 110, 16, "CONFIRM", small);
  KeyCap(cr, pic.l + 12, ky, 34, 34, "Z", kCyan);
  art::TextStyle slash = Caption(Hex(0xFFFFFF), Hex(0xD0D8F0));
  art::Text(cr, pic.l + 48, ky, 20, 30, "/", slash);
  KeyCap(cr, pic.l + 70, ky, 34, 34, "B", Hex(0xFF7040));
  // The closing line sits in a 40-px box whose top is 70 px above the picture's bottom.
  art::Text(cr, pic.l + 10, pic.b - 70, pic.w() - 20, 40, "DON'T GIVE UP!", Display(Hex(0xFFFFFF), Hex(0xFF9060)));
}

void DrawGameOver(art::Canvas& cv, const Picture&) {
  cairo_t* cr = cv.cr;
  // Shown alone on a black screen, fading in: a red haze, a broken frame, the title and the prompt.
  // opaque (the screen behind is black anyway), so the haze fades out without a hard edge
  cairo_pattern_t* haze = cairo_pattern_create_radial(320, 232 / 0.55, 10, 320, 232 / 0.55, 340);
  cairo_pattern_add_color_stop_rgb(haze, 0, 0.34, 0.03, 0.07);
  cairo_pattern_add_color_stop_rgb(haze, 0.5, 0.14, 0.015, 0.04);
  cairo_pattern_add_color_stop_rgb(haze, 1, 0.02, 0.005, 0.012);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.55);
  cairo_set_source(cr, haze);
  // cairo pads gradients by default, so everything beyond the outer radius takes the last stop's
  // colour. The paint covers the whole canvas.
  cairo_paint(cr);
  // The restore comes before any other drawing, so the vertical squash applies only to the haze.
  cairo_restore(cr);
  cairo_pattern_destroy(haze);
  // the frame: two bars broken in the middle, with angled ends
  for (int s = -1; s <= 1; s += 2) {
    // The bars are at y 162 and y 302, 70 px above and below the title's centre line.
    const double y = 232 + s * 70;
    for (int side = -1; side <= 1; side += 2) {
      // Each half runs from 36 px to 270 px out from x 320, giving spans 50-284 and 356-590 around
      // a 72-px break.
      const double inner = 320 + side * 36, outer = 320 + side * 270;
      cairo_pattern_t* g = art::HGrad(inner, outer, Hex(0xFF5058), Hex(0xFF2030, 0.0));
      cairo_set_source(cr, g);
      cairo_move_to(cr, inner, y - 2);
      cairo_line_to(cr, outer, y - 2);
      cairo_line_to(cr, outer, y + 2);
      // The lower inner corner moves 6 px outward, which slants each bar's end at the break.
      cairo_line_to(cr, inner + side * 6, y + 2);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    // Sparks at x 308, 320 and 332, inside the break. The middle one (k = 0) gets the lighter
    // colour.
    for (int k = -1; k <= 1; ++k) {  // three sparks in the break
      cairo_rectangle(cr, 320 + k * 12 - 2, y - 2, 4, 4);
      art::Set(cr, k ? Hex(0xFF8060) : Hex(0xFFE0C0));
      cairo_fill(cr);
    }
  }
  TitleLook st{Hex(0xFFFFFF), Hex(0xFFB8B0), Hex(0xD01020)};
  st.glow = Hex(0xFF2020, 0.9);
  st.glowWidth = 10;
  st.depth = 6;
  st.rimWidth = 3.5;
  st.rim = Hex(0x200206);
  st.tracking = 6;
  // The title's 400 x 112 box at (120, 176) fills the space between the two bars.
  TitleLettering(cr, 120, 176, 400, 112, "GAME OVER", st);
  // the prompt on a dark plate with key caps
  art::RoundRect(cr, 170, 330, 300, 34, 8);
  art::Set(cr, Hex(0x140A14, 0.9));
  cairo_fill_preserve(cr);
  art::Set(cr, Hex(0xA03040));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  art::TextStyle sub = Caption(Hex(0xFFFFFF), Hex(0xFFD0C8));
  sub.tracking = 2;
  sub.outlineWidth = 1.6;
  art::Text(cr, 180, 334, 280, 26, "PRESS Z OR B BUTTON", sub);
}

void DrawGauge(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  {  // power gauge: caption at the left, pips at x 35-131, y 9-24
    Rect c = p.At("powerFrame").rect;
    // Only the outline is stroked here; the backings drawn below supply the fills.
    art::RoundRect(cr, c.l + 1, c.t + 6, 136, 18, 4);
    art::Set(cr, Hex(0x8CA0D0));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    art::Text(cr, c.l + 1, c.t, 34, 12, "POWER", Caption(Hex(0xFFFFFF), Hex(0xFFC060)));
    // Eleven ticks 9 px apart, from x + 37 to + 132, just under the pip area.
    for (int k = 0; k < 11; ++k) art::FillRect(cr, c.l + 37 + 9 * k, c.t + 21, 5, 1.5, Hex(0x5C6C90));
    c = p.At("powerBacking1").rect;
    art::RoundRect(cr, c.l + 1, c.t + 6, 136, 18, 4);
    art::Set(cr, Hex(0x1C2440));
    cairo_fill(cr);
    c = p.At("powerBacking2").rect;
    // The second backing is inset one pixel further on every side than the first, and shaded
    // rather than flat.
    art::RoundRect(cr, c.l + 2, c.t + 7, 134, 16, 4);
    cairo_pattern_t* g = art::VGrad(c.t + 7, c.t + 23, Hex(0x4060A0), Hex(0x182038));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  for (int tr = 0; tr < 2; ++tr) {
    // Two pip variants, each 7 x 13 at its cell's +1 offset, in its own colour.
    const Rect c = p.At(tr ? "pipTrance" : "pip").rect;
    const Col col = tr ? Hex(0xFF60E0) : Hex(0xFFB030);
    art::RoundRect(cr, c.l + 1, c.t + 1, 7, 13, 2);
    cairo_pattern_t* g = art::VGrad(c.t + 1, c.t + 14, art::Mix(col, Hex(0xFFFFFF), 0.6), art::Shade(col, 0.5));
    art::FillAndStroke(cr, g, Hex(0x0C0A12), 1);
  }
  {  // chain gauge: the frame's slot is in its rows 1-4, the bars' fill in their rows 6-9
    const Rect f = p.At("chainFrame").rect;
    // Four lines outline a 6-row frame: rows 0 and 5, plus the 1-px end columns. Rows 1-4 stay
    // untouched for the slot.
    art::FillRect(cr, f.l, f.t, f.w(), 1, Hex(0xC0D0F0));
    art::FillRect(cr, f.l, f.t + 5, f.w(), 1, Hex(0xC0D0F0));
    art::FillRect(cr, f.l, f.t, 1, 6, Hex(0xC0D0F0));
    art::FillRect(cr, f.r - 1, f.t, 1, 6, Hex(0xC0D0F0));
    const Rect b = p.At("chainBar").rect;
    cairo_pattern_t* g = art::HGrad(b.l, b.r, Hex(0xFF3020), Hex(0xFFF060));
    cairo_set_source(cr, g);
    // The bar's fill covers rows 6-9, matching the rows named above.
    cairo_rectangle(cr, b.l, b.t + 6, b.w(), 4);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const Rect gl = p.At("chainGlow").rect;
    // The glow covers rows 4-9 across the full width, slightly taller than the bar's fill.
    art::FillRect(cr, gl.l, gl.t + 4, gl.w(), 6, Hex(0xFFA040));
  }
  {  // boss gauge: caption row, slot x 20-360 in rows 22-40, end cap; row 179 stays black
    const Rect f = p.At("bossFrame").rect;
    art::Text(cr, f.l + 18, f.t, 80, 18, "BOSS", Caption(Hex(0xFFFFFF), kRed));
    // The slot outline spans x + 18 to + 362 and y + 20 to + 42, enclosing the fill area at x
    // 20-360, rows 22-40.
    art::RoundRect(cr, f.l + 18, f.t + 20, 344, 22, 3);
    art::Set(cr, Hex(0x200A10));
    cairo_fill_preserve(cr);
    art::Set(cr, Hex(0xD0A0A8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    art::RoundRect(cr, f.l + 362, f.t + 18, 16, 26, 3);
    art::Set(cr, Hex(0x90606C));
    cairo_fill(cr);
    const Rect b = p.At("bossBar").rect;  // same screen spot, one row lower in the sheet
    // The bar's cell is one row lower, so b.t - 1 is the frame's top, and + 22 aligns the fill
    // with the slot. With h = 18 the fill ends at row 40.
    const double top = b.t - 1 + 22, h = 18;
    cairo_pattern_t* g = art::VGrad(top, top + h, Hex(0xFFB0A0), Hex(0xA01018));
    cairo_pattern_add_color_stop_rgb(g, 0.4, 1.0, 0.25, 0.2);
    cairo_set_source(cr, g);
    // x + 20 to + 360 matches the slot's span in the frame.
    cairo_rectangle(cr, b.l + 20, top, 340, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Dividers every 20 px from x + 40 up to the cell's right edge.
    for (int x = b.l + 40; x < b.r; x += 20) art::FillRect(cr, x, top, 1, h, Hex(0x701018));
    // The cap covers x 2-18, from 4 px above the fill to 4 px below it.
    art::RoundRect(cr, b.l + 2, top - 4, 16, h + 8, 4);  // the empty-gauge cap
    art::Set(cr, Hex(0xFF6050));
    cairo_fill(cr);
  }
}

void DrawScore(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  const Rect o = p.At("ornament").rect;  // its top 10 rows are off screen
  // on screen the score box covers this cell from x 68 on: the caption keeps left of it
  art::Text(cr, o.l, o.t + 12, 64, 20, "SCORE", Caption(Hex(0xFFFFFF), kCyan));
  art::FillRect(cr, o.l + 4, o.t + 34, 60, 2, kCyan);
  const Rect b = p.At("scoreBox").rect;  // digits sit at box x 33-113, y 4-20
  // The box spans x 28-118 and y 1-23, just around the digit area named above.
  art::RoundRect(cr, b.l + 28, b.t + 1, 90, 22, 4);
  art::Set(cr, Hex(0x101830));
  cairo_fill_preserve(cr);
  art::Set(cr, Hex(0x5078B0));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The underline is 120 px long, so it runs 30 px past the box's right edge at 118.
  art::FillRect(cr, b.l + 28, b.t + 25, 120, 2, Hex(0x50E0FF));
  art::TextStyle d = Caption(Hex(0xFFFFFF), Hex(0xB0E8FF));
  d.outlineWidth = 1;
  d.bold = true;
  // Each digit is centred in the left 10 px of its 16-px cell. The strip sits at canvas (0, 50)
  // and is 160 px wide.
  DigitStrip(cr, 0, 50, 16, 16, 10, d);
  art::Text(cr, p.At("chainCaption").rect, "CHAIN", Caption(Hex(0xFFFFFF), Hex(0xFF9040)));
  art::TextStyle pause = Caption(Hex(0xFFFFFF), Hex(0xB8F0FF));
  pause.tracking = 2;
  pause.pad = 0;
  pause.outlineWidth = 1.8;
  art::Text(cr, p.At("pause").rect, "PAUSE", pause);
  // a deep blue veil: at the game's opacity the field still shows through, dimmed
  art::SolidBlock(cr, p.At("curtain").rect, Hex(0x0C1430), 3);
  art::TextStyle hint = Caption(Hex(0xFFE8A0), kAmber);
  hint.outlineWidth = 1.2;
  hint.pad = 1;
  art::Text(cr, p.At("resumeHint").rect, "RETURN / START: RESUME", hint);
}

void DrawResult(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  {
    const Rect b = p.At("backdrop").rect;
    // A vertical ramp over the whole backdrop. The 1-px lines below mark its top and bottom edges.
    cairo_pattern_t* g = art::VGrad(b.t, b.b, Hex(0x1C2A4C), Hex(0x0E1428));
    cairo_set_source(cr, g);
    cairo_rectangle(cr, b.l, b.t, b.w(), b.h());
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    art::FillRect(cr, b.l, b.t, b.w(), 1, Hex(0x4C6CA8));
    art::FillRect(cr, b.l, b.b - 1, b.w(), 1, Hex(0x141C34));
  }
  const Rect t = p.At("title").rect;
  // drawn at x 110, so only cell x 10-410 falls inside the play field: keep a margin within that
  art::Text(cr, t.l + 24, t.t, 372, 60, "STAGE CLEAR", Display(Hex(0xFFFFFF), kCyan));
  // Each row cell is drawn at screen (145, 100 + 70 i). Over it the game puts the count's digit at cell
  // x 55-75 (chain: up to three digits, x 55-115) and the eight bonus digits at x 165-325, y 15-45.
  // The labels share that line: the row's name between the count and the bonus, the chain's name at the
  // left where the other rows have their icon.
  art::TextStyle lab = Caption(Hex(0xFFFFFF), Hex(0x90C8FF));
  lab.size = 13;
  lab.pad = 0;
  lab.outlineWidth = 1.6;
  // Rows 0 and 1 get a multiplication sign and a centred name; row 0 also gets the bomb. Row 2
  // instead puts its name at the left and a lone BONUS between its digits and the bonus.
  const char* rows[3] = {"bombRow", "lifeRow", "chainRow"};
  for (int i = 0; i < 3; ++i) {
    const Rect r = p.At(rows[i]).rect;
    if (i == 0) Bomb(cr, r.l + 18, r.t + 18, 11);
    if (i < 2) Times(cr, r.l + 34, r.t + 5, 20, kPale);
    if (i < 2) {
      lab.align = 0.5;
      // The label box spans x 77-161, between the count digit ending at 75 and the bonus digits
      // starting at 165.
      SqueezedText(cr, r.l + 77, r.t + 19, 84, 20, i ? "LIFE BONUS" : "BOMB BONUS", lab, 0.8);
    } else {
      // The chain's name uses a copy of lab, so changing its colour and alignment leaves lab as it
      // was.
      art::TextStyle name = lab;
      name.bottom = Hex(0xFFC080);
      name.align = 0;
      SqueezedText(cr, r.l + 2, r.t + 14, 52, 20, "CHAIN", name, 0.8);
      lab.align = 0.5;
      // This BONUS box spans x 116-162, after the chain's up-to-three digits, which end at 115.
      SqueezedText(cr, r.l + 116, r.t + 19, 46, 20, "BONUS", lab, 0.8);
    }
    // a faint rule under the whole line, just below the bonus digits
    cairo_pattern_t* g = art::HGrad(r.l, r.r, Hex(0x50E0FF, 0.9), Hex(0x50E0FF, 0.0));
    cairo_set_source(cr, g);
    cairo_rectangle(cr, r.l + 4, r.t + 44, r.w() - 8, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  art::Text(cr, p.At("total").rect, "TOTAL", Display(Hex(0xFFFFFF), kAmber));
  const Rect f = p.At("totalFrame").rect;  // digits at x 60-345, y 40-70
  {  // a chamfered amber plate with a glowing rim, a dark slot for the digits and chevron wings
    // Builds an octagon by cutting k px off each corner. Starting with cairo_new_path keeps any
    // earlier path from joining it; the caller sets the source and fills.
    auto plate = [&](double x0, double y0, double x1, double y1, double k) {
      cairo_new_path(cr);
      cairo_move_to(cr, x0 + k, y0);
      cairo_line_to(cr, x1 - k, y0);
      cairo_line_to(cr, x1, y0 + k);
      cairo_line_to(cr, x1, y1 - k);
      cairo_line_to(cr, x1 - k, y1);
      cairo_line_to(cr, x0 + k, y1);
      cairo_line_to(cr, x0, y1 - k);
      cairo_line_to(cr, x0, y0 + k);
      cairo_close_path(cr);
    };
    // The plate spans x 38-368 and y 24-86, around the digits at x 60-345, y 40-70.
    const double x0 = f.l + 38, x1 = f.l + 368, y0 = f.t + 24, y1 = f.t + 86;
    // Three layers at 0.18 alpha, each 1.5 px larger than the next, drawn outermost first. Where
    // they overlap the alpha builds up, so the glow is densest next to the plate. i = 3 grows 4.5
    // px, with a 15-px chamfer.
    for (int i = 3; i >= 1; --i) {  // outer glow
      plate(x0 - i * 1.5, y0 - i * 1.5, x1 + i * 1.5, y1 + i * 1.5, 12 + i);
      art::Set(cr, Hex(0xFF9020, 0.18));
      cairo_fill(cr);
    }
    plate(x0, y0, x1, y1, 12);
    cairo_pattern_t* g = art::VGrad(y0, y1, Hex(0xFFE0A0), Hex(0x8A4A10));
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.85, 0.5, 0.14);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The dark slot is inset 6 px with a smaller 8-px chamfer, leaving an amber border around it.
    plate(x0 + 6, y0 + 6, x1 - 6, y1 - 6, 8);
    g = art::VGrad(y0 + 6, y1 - 6, Hex(0x1A1008), Hex(0x2C1A0C));
    art::FillAndStroke(cr, g, Hex(0x4A2A0C), 1);
    // Faint lines every 3 px, from y0 + 9 while y is below y1 - 8.
    for (double y = y0 + 9; y < y1 - 8; y += 3) art::FillRect(cr, x0 + 14, y, x1 - x0 - 28, 1, Hex(0x3A2410, 0.6));
    art::FillRect(cr, x0 + 14, y0 + 8, x1 - x0 - 28, 1, Hex(0xFFC060, 0.5));  // glint on the slot's lip
    for (int s = -1; s <= 1; s += 2) {  // chevrons pointing at the score
      // ex starts 6 px outside the plate. Each further chevron moves 10 px outward, and its tip (x
      // - s*8) points back toward the plate.
      const double ex = s < 0 ? x0 - 6 : x1 + 6;
      for (int k = 0; k < 3; ++k) {
        const double x = ex + s * (6 + k * 10);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y0 + 16);
        cairo_line_to(cr, x - s * 8, (y0 + y1) / 2);
        cairo_line_to(cr, x, y1 - 16);
        cairo_line_to(cr, x + s * 4, y1 - 16);
        cairo_line_to(cr, x - s * 4, (y0 + y1) / 2);
        cairo_line_to(cr, x + s * 4, y0 + 16);
        cairo_close_path(cr);
        // Brightness drops by 0.25 per step outward: 1.0, 0.75 and 0.5 for k = 0, 1 and 2.
        art::Set(cr, art::Shade(kAmber, 1.0 - k * 0.25));
        cairo_fill(cr);
      }
    }
  }
  // Two more strips at fixed canvas positions. The first has 40-px cells with digits centred in 27
  // px, 400 px wide in all; the second has 20-px cells and is 200 px wide.
  DigitStrip(cr, 0, 370, 40, 30, 27, Display(Hex(0xFFFFFF), kAmber));
  DigitStrip(cr, 0, 400, 20, 30, 20, Caption(Hex(0xFFFFFF), Hex(0xA8D8FF)));
}

}  // namespace pics
