// The options screen: its panel, captions, row labels, bars and highlight, and two small fonts the
// game writes key and button names with.
#include <string>
#include <utility>
#include <vector>

#include "PictureArt.h"
#include "PicturesShared.h"

namespace pics {

namespace {

using art::Col;
using art::Hex;

const Col kCyan = Hex(0x50E0FF), kAmber = Hex(0xFFB040);

// The labels of the rows, in the screen's order.
const char* const kRowLabels[19] = {
    "UP", "DOWN", "LEFT", "RIGHT", "SHOT", "SLASH", "BOMB / TRANCE", "CHARGE", "DETONATE", "PAUSE",
    "MUSIC VOLUME", "EFFECTS VOLUME", "DISPLAY", "WINDOW SCALE", "FRAME PACE", "REDUCED FLASHING",
    "START-UP QUESTION", "BACK TO DEFAULTS", "DONE",
};

// Printable ASCII from the space on, 16 glyphs a row, each centred in its w x h cell: white with a
// dark rim, so the game can tint it. `narrow` < 1 squeezes the letters sideways.
void Font(cairo_t* cr, const Rect& box, int w, int h, double size, double narrow) {
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, size * narrow, size);
  cairo_set_font_matrix(cr, &m);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double baseline = (h + fe.ascent - fe.descent) / 2.0;
  for (int c = 32; c < 127; ++c) {
    const int i = c - 32;
    const double x = box.l + (i % 16) * w, y = box.t + (i / 16) * h;
    const char text[2] = {static_cast<char>(c), 0};
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + (w - te.x_advance) / 2.0, y + baseline);
    cairo_text_path(cr, text);
    art::Set(cr, Hex(0x080A14));
    cairo_set_line_width(cr, size > 12 ? 2.2 : 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = art::VGrad(y + 2, y + h - 2, Hex(0xFFFFFF), Hex(0xD8DCE4));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
}

// A binding box: dark glass, with a rim in the given colour.
void Slot(cairo_t* cr, const Rect& r, Col rim, Col top, Col bottom, double line) {
  art::RoundRect(cr, r.l + 1.5, r.t + 1.5, r.w() - 3, r.h() - 3, 4);
  art::FillAndStroke(cr, art::VGrad(r.t, r.b, top, bottom), rim, line);
}

// A lit band: a rounded box shaded left to right through `mid` at `midAt`, with a rim.
void Band(cairo_t* cr, const Rect& r, double radius, Col left, Col mid, double midAt, Col right, Col rim) {
  art::RoundRect(cr, r.l + 1, r.t + 1, r.w() - 2, r.h() - 2, radius);
  cairo_pattern_t* g = art::HGrad(r.l, r.r, left, right);
  cairo_pattern_add_color_stop_rgba(g, midAt, mid.r, mid.g, mid.b, mid.a);
  art::FillAndStroke(cr, g, rim, 1.5);
}

}  // namespace

void DrawOptions(art::Canvas& cv, const Picture& p) {
  cairo_t* cr = cv.cr;
  const Rect panel = p.At("panel").rect;
  Panel(cr, panel.l, panel.t, panel.w(), panel.h(), kCyan, 10);
  // a faint rule under the heading and over the hint line
  for (double y : {panel.t + 52.0, panel.b - 40.0}) {
    cairo_pattern_t* g = art::HGrad(panel.l + 16, panel.r - 16, Hex(0x50E0FF, 0.0), Hex(0x50E0FF, 0.0));
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.31, 0.88, 1.0, 0.7);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, panel.l + 16, y, panel.w() - 32, 1.5);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  art::SolidBlock(cr, p.At("dim").rect, Hex(0x060814), 2);

  const Rect on = p.At("barOn").rect, off = p.At("barOff").rect;
  Slot(cr, on, Hex(0xFFFFFF), Hex(0x9AF0FF), Hex(0x2890C8), 1);
  Slot(cr, off, Hex(0x3A4468), Hex(0x1A2038), Hex(0x0E1222), 1);

  const Rect lit = p.At("rowLit").rect;
  Band(cr, lit, 5, Hex(0x2A58B0), Col{0.10, 0.20, 0.45, 1}, 0.6, Hex(0x162C60), kCyan);
  art::FillRect(cr, lit.l + 4, lit.t + 6, 3, lit.h() - 12, Hex(0xFFE8A0));

  Slot(cr, p.At("slot").rect, Hex(0x505A78), Hex(0x1A2038), Hex(0x0E1222), 1.2);
  Slot(cr, p.At("slotLit").rect, Hex(0xFFD050), Hex(0x3A5CB0), Hex(0x16285A), 2.4);
  Slot(cr, p.At("slotWait").rect, Hex(0xFFFFFF), Hex(0xC07020), Hex(0x603010), 2.4);

  art::TextStyle title = Display(Hex(0xFFFFFF), kCyan);
  title.tracking = 4;
  art::Text(cr, p.At("title").rect, "OPTIONS", title);
  art::TextStyle page = Caption(Hex(0xFFE8A0), kAmber);
  page.align = 1;
  page.tracking = 1;
  TextGroup(cr, {{p.At("pageKeys").rect, "KEYS AND BUTTONS"}, {p.At("pageOther").rect, "SOUND AND DISPLAY"}}, page);

  KeyLegend(cr, p.At("hintRows").rect,
            {{"\xE2\x86\x91\xE2\x86\x93", "CHOOSE"}, {"\xE2\x86\x90\xE2\x86\x92", "CHANGE"},
             {"RETURN / A", "SELECT"}, {"ESC / O / B / BACK", "CLOSE"}});
  KeyLegend(cr, p.At("hintKeys").rect,
            {{"\xE2\x86\x91\xE2\x86\x93\xE2\x86\x90\xE2\x86\x92", "CHOOSE"}, {"RETURN / A", "SET"},
             {"DEL / Y", "CLEAR 2ND"}, {"ESC / O / B / BACK", "CLOSE"}});
  KeyLegend(cr, p.At("hintWait").rect, {{"ESC / BACK", "CANCEL"}, {"O, F11, BACK", "CANNOT BE BOUND"}});

  art::TextStyle label = Caption(Hex(0xFFFFFF), Hex(0xC8D8FF));
  label.align = 0;
  label.maxSize = 15;
  std::vector<std::pair<Rect, std::string>> labels;
  for (int i = 0; i < 19; ++i) labels.push_back({p.At("row" + std::to_string(i)).rect, kRowLabels[i]});
  TextGroup(cr, labels, label);
  art::TextStyle head = Caption(Hex(0xFFE8A0), kAmber);
  head.maxSize = 13;
  head.tracking = 2;
  TextGroup(cr, {{p.At("headKeys").rect, "KEYBOARD"}, {p.At("headPads").rect, "CONTROLLER"}}, head);

  Font(cr, p.At("font").rect, 10, 18, 15, 1.0);
  Font(cr, p.At("fontSmall").rect, 7, 14, 11, 0.82);

  // the line that asks for a key and says what happened, between the rows and the hints
  const Rect note = p.At("notePanel").rect;
  Band(cr, note, 6, Hex(0x2A1A08), Col{0.30, 0.19, 0.05, 1}, 0.5, Hex(0x2A1A08), kAmber);
}

}  // namespace pics
