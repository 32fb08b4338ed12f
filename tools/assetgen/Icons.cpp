// The game's desktop icon: the first ship, nose up, on a dark rounded tile.
#include "Icons.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "ArtCanvas.h"
#include "PictureArt.h"

namespace {

using art::Hex;

// Draws the icon into the square (0, 0)-(s, s).
void DrawIcon(cairo_t* cr, double s) {
  const double margin = s * 0.04, radius = s * 0.2;
  art::RoundRect(cr, margin, margin, s - 2 * margin, s - 2 * margin, radius);
  cairo_pattern_t* tile = art::VGrad(margin, s - margin, Hex(0x1C2450), Hex(0x070912));
  art::FillAndStroke(cr, tile, art::Alpha(Hex(0x3CD8FF), 0.7), std::max(1.0, s / 48));

  // A few stars behind the ship, where there is room for them.
  if (s >= 48) {
    art::Rng rng(7);
    for (int i = 0; i < 14; ++i) {
      const double x = rng.U(0.16, 0.84) * s, y = rng.U(0.14, 0.86) * s;
      art::GlowDot(cr, x, y, s * rng.U(0.008, 0.02), art::Alpha(Hex(0xC8E0FF), rng.U(0.4, 0.9)));
    }
  }
  // The ship spans about 58 by 50 units at scale 1, from its nose at -30 to its engines at 20.
  const double scale = s * 0.78 / 58;
  const double cx = s / 2, cy = s / 2 + 5 * scale;
  for (int side = -1; side <= 1; side += 2)
    art::GlowDot(cr, cx + side * 7.5 * scale, cy + 21 * scale, 8 * scale, Hex(0x7CE8FF));
  pics::DrawPlayerShip(cr, cx, cy, scale, 0, 0, false);
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) std::fprintf(stderr, "assetgen: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
  return !ec;
}

}  // namespace

bool WriteIcons(const std::string& outDir) {
  const std::filesystem::path root(outDir);
  for (int size : kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const auto folder = root / name / "apps";
    if (!MakeFolder(folder)) return false;
    art::Canvas canvas(size, size);
    DrawIcon(canvas.cr, size);
    const std::string file = (folder / "vortella.png").string();
    if (cairo_surface_write_to_png(canvas.surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
      return false;
    }
  }
  const auto scalable = root / "scalable" / "apps";
  if (!MakeFolder(scalable)) return false;
  const std::string svg = (scalable / "vortella.svg").string();
  cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), 256, 256);
  cairo_t* cr = cairo_create(surface);
  DrawIcon(cr, 256);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", svg.c_str());
  return ok;
}
