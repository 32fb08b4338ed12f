/*
 * Drawing helpers on cairo for generated game art: colour arithmetic on Col values in 0..1, a
 * Canvas that owns an ARGB surface and its context, tileable value noise, path and fill helpers,
 * text fitted into a box, and conversion of finished surfaces to RgbImage. Text calls Fit, which
 * sets font sizes through SelectFont and measures them with Measure, then builds the glyph path
 * with TextPath, strokes it for glow and outline and fills it with a gradient. VGrad and HGrad
 * return patterns the caller owns; FillAndStroke takes one and destroys it.
 */
#include "ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// Splits 0xRRGGBB into channels: 0xC8D8FF gives 200/255, 216/255 and 1.
Col Hex(uint32_t rgb, double a) {
  return Col{((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}
Col Mix(Col a, Col b, double t) {
  return Col{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// For k up to 1 each channel is scaled toward black; above 1 it moves k-1 of the way to white, so
// k = 1.5 takes 0.4 to 0.7. Alpha is kept.
Col Shade(Col c, double k) {
  auto f = [k](double v) { return std::clamp(k <= 1 ? v * k : v + (1 - v) * (k - 1), 0.0, 1.0); };
  return Col{f(c.r), f(c.g), f(c.b), c.a};
}
Col Alpha(Col c, double a) { return Col{c.r, c.g, c.b, a}; }

// Copying is deleted in the header because the destructor frees both the context and the surface.
Canvas::Canvas(int width, int height) : w(width), h(height) {
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}
Canvas::~Canvas() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

namespace {
// Unsigned arithmetic wraps, so the mix is well defined for any coordinates, including negative
// ones.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
double Smooth(double t) { return t * t * (3 - 2 * t); }
// Modulo that stays non-negative: Wrap(-1, 4) is 3. A period of 0 or less leaves v as it is, so
// the noise does not repeat on that axis.
int Wrap(int v, int p) { return p > 0 ? ((v % p) + p) % p : v; }
}  // namespace

// Lattice values come from the low 16 bits of the hash, scaled to 0..1, at the four corners around
// the point and blended with smoothstep weights; wrapping the corner indices makes x and x + px
// give the same value.
double Noise(double x, double y, int px, int py, uint32_t seed) {
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  double fx = Smooth(x - x0), fy = Smooth(y - y0);
  auto v = [&](int i, int j) { return (Hash(Wrap(i, px), Wrap(j, py), seed) & 0xFFFF) / 65535.0; };
  double a = v(x0, y0), b = v(x0 + 1, y0), c = v(x0, y0 + 1), d = v(x0 + 1, y0 + 1);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Each octave doubles frequency and period, so the sum still tiles, halves the weight and uses its
// own seed; dividing by the weight sum keeps the result in 0..1, e.g. three octaves weigh 0.5,
// 0.25 and 0.125 over 0.875.
double Fbm(double x, double y, int px, int py, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise(x, y, px, py, seed + o * 101);
    norm += amp;
    x *= 2;
    y *= 2;
    px *= 2;
    py *= 2;
    amp *= 0.5;
  }
  return sum / norm;
}

void Set(cairo_t* cr, Col c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The radius is limited to half the width and height so the corner arcs never overlap; a new
// sub-path keeps a line from being drawn from an earlier point.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, Col c) {
  Set(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}
void FillRect(cairo_t* cr, const pics::Rect& r, Col c) { FillRect(cr, r.l, r.t, r.w(), r.h(), c); }

cairo_pattern_t* VGrad(double y0, double y1, Col top, Col bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  return p;
}
cairo_pattern_t* HGrad(double x0, double x1, Col left, Col right) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, left.r, left.g, left.b, left.a);
  cairo_pattern_add_color_stop_rgba(p, 1, right.r, right.g, right.b, right.a);
  return p;
}

// The path is kept after filling so the rim can be stroked on the same shape; the pattern is
// destroyed here, so the caller must not use it again.
void FillAndStroke(cairo_t* cr, cairo_pattern_t* fill, Col rim, double width) {
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  Set(cr, rim);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Full colour at the centre, 45% alpha at 0.4 of the radius, clear at the edge.
void GlowDot(cairo_t* cr, double x, double y, double radius, Col c) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, c.a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The SOURCE operator replaces pixels instead of blending, and alpha is forced to 1. The block
// grows by `bleed` on each side but is clipped at 0: with r.l 3 and bleed 5 it starts at x 0 and
// is w + 8 wide.
void SolidBlock(cairo_t* cr, const pics::Rect& r, Col c, int bleed) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  c.a = 1;
  FillRect(cr, std::max(0, r.l - bleed), std::max(0, r.t - bleed), r.w() + bleed + std::min(r.l, bleed),
           r.h() + bleed + std::min(r.t, bleed), c);
  cairo_restore(cr);
}

// The right side is traced top to bottom, then its mirror bottom to top, so the outline closes
// without crossing itself.
void SymPath(cairo_t* cr, double cx, const std::vector<std::pair<double, double>>& half) {
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < half.size(); ++i) {
    if (i == 0)
      cairo_move_to(cr, cx + half[i].first, half[i].second);
    else
      cairo_line_to(cr, cx + half[i].first, half[i].second);
  }
  for (size_t i = half.size(); i-- > 0;) cairo_line_to(cr, cx - half[i].first, half[i].second);
  cairo_close_path(cr);
}

namespace {

void SelectFont(cairo_t* cr, const TextStyle& st, double size) {
  cairo_select_font_face(cr, st.family, st.italic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                         st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Width of the text and the height of its capitals at the current font.
void Measure(cairo_t* cr, const std::string& text, double tracking, double* width, double* capTop,
             double* capBottom) {
  double w = 0;
  double top = 0, bottom = 0;
  size_t n = 0;
  // Characters are split by their UTF-8 lead byte (0xC0 and up 2 bytes, 0xE0 3, 0xF0 4) and
  // measured one at a time; tracking is added only between characters.
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    unsigned char c = text[i];
    if (c >= 0xC0) len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    std::string ch = text.substr(i, len);
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch.c_str(), &e);
    w += e.x_advance + (n ? tracking : 0);
    // Spaces add width but not height; top starts at 0 and y_bearing is negative above the
    // baseline, so the extent always includes the baseline.
    if (ch != " ") {
      top = std::min(top, e.y_bearing);
      bottom = std::max(bottom, e.y_bearing + e.height);
    }
    i += len;
    ++n;
  }
  // the last letter's advance carries side bearing; trim a little for centring
  *width = w;
  *capTop = top;
  *capBottom = bottom;
}

// Uses the same character split and advance plus tracking as Measure, so the drawn width matches
// the measured one.
void TextPath(cairo_t* cr, double x, double y, const std::string& text, double tracking) {
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    unsigned char c = text[i];
    if (c >= 0xC0) len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    std::string ch = text.substr(i, len);
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch.c_str(), &e);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, ch.c_str());
    x += e.x_advance + tracking;
    i += len;
  }
}

}  // namespace

namespace {
// The font size Text uses in the box, and the measured width and capital extent at that size.
double Fit(cairo_t* cr, double w, double h, const std::string& text, const TextStyle& st, double* tw, double* top,
           double* bottom) {
  // Room is the box less the padding on both sides and one outline width, half on each side. A
  // fixed size is measured once; otherwise the size starts at maxSize or 1.35 times the free
  // height, whichever is smaller, and shrinks by the worse of the width and height ratios, held
  // between 0.5 and 0.97, for at most 40 passes; e.g. text twice too wide halves the size.
  const double availW = w - 2 * st.pad - st.outlineWidth, availH = h - 2 * st.pad - st.outlineWidth;
  double size = st.size > 0 ? st.size : std::min(st.maxSize, availH * 1.35);
  for (int iter = 0; iter < 40; ++iter) {
    SelectFont(cr, st, size);
    Measure(cr, text, st.tracking, tw, top, bottom);
    bool fits = *tw <= availW && (*bottom - *top) <= availH;
    if (fits || st.size > 0) break;
    size *= std::min(0.97, std::max(0.5, std::min(availW / *tw, availH / (*bottom - *top))));
  }
  return size;
}
}  // namespace

// Save and restore keep the font chosen while fitting from changing the caller's context.
double FitSize(cairo_t* cr, double w, double h, const std::string& text, const TextStyle& st) {
  cairo_save(cr);
  double tw = 0, top = 0, bottom = 0;
  const double size = Fit(cr, w, h, text, st, &tw, &top, &bottom);
  cairo_restore(cr);
  return size;
}

void Text(cairo_t* cr, double x, double y, double w, double h, const std::string& text, const TextStyle& st) {
  cairo_save(cr);
  const double availW = w - 2 * st.pad - st.outlineWidth;
  double tw = 0, top = 0, bottom = 0;
  Fit(cr, w, h, text, st, &tw, &top, &bottom);
  // Spare width times align places the text: 0 left, 1 right. The baseline centres the capital
  // extent: with y 0, h 40, top -20 and bottom 0 it is 30.
  const double tx = x + st.pad + st.outlineWidth / 2 + (availW - tw) * st.align;
  const double baseline = y + h / 2 - (top + bottom) / 2;
  cairo_new_path(cr);
  TextPath(cr, tx, baseline, text, st.tracking);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Three glow strokes, widest first, each at 35% of the glow alpha, so the overlaps build up
  // toward the letters.
  if (st.glowWidth > 0 && st.glow.a > 0) {
    for (int i = 3; i >= 1; --i) {
      Set(cr, Alpha(st.glow, st.glow.a * 0.35));
      cairo_set_line_width(cr, st.glowWidth * i / 3.0 * 2);
      cairo_stroke_preserve(cr);
    }
  }
  if (st.outlineWidth > 0) {
    Set(cr, st.outline);
    // The stroke is doubled because the fill covers its inner half.
    cairo_set_line_width(cr, st.outlineWidth * 2);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* g = VGrad(baseline + top, baseline + bottom, st.top, st.bottom);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void Text(cairo_t* cr, const pics::Rect& r, const std::string& text, const TextStyle& st) {
  Text(cr, r.l, r.t, r.w(), r.h(), text, st);
}

// Cairo ARGB32 pixels are premultiplied native-endian words, so alpha is the top byte. Pixels
// under alphaCut stay 0, the key; the rest get (255 - a) × edge / 255 added, which lays them over
// the edge colour: a = 128 and (100, 0, 0) give (103, 3, 5). Pure black becomes (1, 1, 1) so it is
// never read as the key.
pics::RgbImage ToSprite(cairo_surface_t* s, int alphaCut) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  pics::RgbImage img(w, h);
  const int edge[3] = {7, 7, 11};  // anti-aliased edges fade toward this, never to the key
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      int a = p >> 24;
      uint8_t* o = img.At(x, y);
      if (a < alphaCut) continue;
      int c[3] = {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
      for (int k = 0; k < 3; ++k) o[k] = uint8_t(std::min(255, c[k] + (255 - a) * edge[k] / 255));
      if (o[0] == 0 && o[1] == 0 && o[2] == 0) o[0] = o[1] = o[2] = 1;
    }
  }
  return img;
}

// Dropping alpha from premultiplied pixels gives the picture laid over black.
pics::RgbImage ToOpaque(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  pics::RgbImage img(w, h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint8_t* o = img.At(x, y);
      o[0] = (p >> 16) & 255;
      o[1] = (p >> 8) & 255;
      o[2] = p & 255;
    }
  }
  return img;
}

}  // namespace art
